#pragma once

#include "AdvEngine/VXEngine/Application/GameManagerFixture.h"
#include "support/GameplayMenuContent.h"
#include "support/InputDriver.h"

#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionsManager.h"
#include "AdvEngine/Minigames/Base/MinigameController.h"
#include "AdvEngine/Minigames/Base/MinigameObserver.h"

#include <fmt/format.h>

#include <string>

/// The convent's well, a room of small minigames: two levers to pull, a lid that seals a second win, the register
/// that ends a hidden-object stage and the shelf close-up where another stage may end. The minigame's win is "Win",
/// its move on "Leave". A small HUD shows the menus unless the game's own is asked for.
class WellRoom : public GameManagerFixture {
protected:
    static constexpr Engine::Vec2 kLeft{400, 300};
    static constexpr Engine::Vec2 kRight{880, 300};
    static constexpr Engine::Vec2 kRegister{640, 500};

    void SetUp() override {
        WriteResource("References.json", R"({"$type": "Adv.References", "AdvActionsManager": "Actions",
                                             "AdvCursorsManager": "Input/Cursors",
                                             "AdvInventoryManager": "InventoryItems/Inventory",
                                             "TutorialsManager": "Tutorials/TutorialsManager"})");
        WriteResource("Actions.json", R"({"$type": "Adv.advActionsManager", "SerializedActions": [
            {"$type": "Adv.advAction", "$name": "Win", "_name": "Well_Win", "_sceneName": "Gate_Well"},
            {"$type": "Adv.advAction", "$name": "Win2", "_name": "Well_Win2", "_sceneName": "Gate_Well"},
            {"$type": "Adv.advAction", "$name": "Leave", "_name": "Well_Leave", "_sceneName": "Gate_Well",
             "_bImportant": false, "_bOnce": false},
            {"$type": "Adv.advAction", "$name": "Left", "_name": "Left", "_sceneName": "Gate_Well"},
            {"$type": "Adv.advAction", "$name": "Right", "_name": "Right", "_sceneName": "Gate_Well"},
            {"$type": "Adv.advAction", "$name": "Start", "_name": "Well_Start", "_sceneName": "Gate_Well",
             "_bImportant": false, "_bOnce": false},
            {"$type": "Adv.advAction", "$name": "Lid", "_name": "Lid", "_sceneName": "Gate_Well"},
            {"$type": "Adv.advAction", "$name": "Sealed", "_name": "Well_Sealed", "_sceneName": "Gate_Well",
             "_actionDependencies": [{"Action": "#Lid"}]},
            {"$type": "Adv.advAction", "$name": "Register", "_name": "Register", "_sceneName": "Gate_Well"},
            {"$type": "Adv.advAction", "$name": "Shelf", "_name": "Shelf", "_sceneName": "Gate_Well",
             "_moveToSceneName": "Gate_WellShelf", "_moveZoom": true, "_ZoomWindow": true, "_bOnce": false},
            {"$type": "Adv.advAction", "$name": "Ledger", "_name": "Ledger", "_sceneName": "Gate_WellShelf"}]})");
        if (!ShippedHud()) {
            WriteResource("Interface/Nativeui/Hud.json", GameplayMenuContent::kHudRoot);
            WriteResource("Menus/AdventureMenu.json", R"({"advGameplayMenu": {"HintButton": "Hint",
                "SkipButton": "Skip", "Inventory": "Dock"}, "children": {"Hint": {}, "Skip": {}, "Dock": {}}})");
            WriteResource("MenuComparer.json", GameplayMenuContent::Comparer("Hud", {"Menus/AdventureMenu"}));
        }
        Start();
    }

    /// The game's own HUD instead of the small one.
    virtual bool ShippedHud() const { return false; }

    /// The well with one minigame, "Well", of `controllers` (links from the observer) and the extra `observer`
    /// fields and components, and `children` of the room. Its first frames have run.
    void Open(std::string_view controllers, std::string_view children, std::string_view observer = "",
              std::string_view components = "") {
        LoadScene(fmt::format(R"({{"RootObject": {{}}, "advMenuSelector": {{"MenuName": "AdventureMenu"}},
            "children": {{
            "Camera": {{"position": [640, 360, -10], "Camera": {{"Size": 360}}}},
            "Well": {{"MinigameObserver": {{"Difficulties": [{{"Controllers": [{}]}}], "MinigameAction": "../Win",
                                           "WinMoveAction": "../Leave"{}}}{}}},
            "Win": {{"advActionMB": {{"Action": "Actions#Win", "ManualExecute": true}}}},
            "Leave": {{"advActionMB": {{"Action": "Actions#Leave", "ManualExecute": true}}}}{}}}}})",
                              controllers, observer, components, children),
                  "Gate_Well");
        well = Find<Minigames::MinigameObserver>("Gate_Well/Well");
        Step(3);
    }

    /// A tappable zone of the action of its name.
    static std::string Zone(std::string_view name, Engine::Vec2 at) {
        return fmt::format(R"("{0}": {{"position": [{1}, {2}], "advActionMB": {{"Action": "Actions#{0}"}},
                                       "ClickableObject": {{}}, "BoxCollider2D": {{"Size": [120, 120]}}}})",
                           name, at.x, at.y);
    }

    static Engine::Ref<Adv::advAction> Action(const std::string& name) {
        return Adv::advActionsManager::GetInstance()->GetAction("Gate_Well", name);
    }
    static bool Executed(const std::string& name) { return Action(name)->IsExecuted(); }

    Engine::Ref<Minigames::MinigameObserver> well;
    InputDriver input{[this] { Step(); }};
};
