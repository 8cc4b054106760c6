/*
 * Sets up a room with two minigames, their actions and the HUD, and gives tests short ways to
 * reach and tap them. The constructor writes the resources, then Open starts the game, loads the
 * scene and switches the HUD to its minigame menu. A test solves a board through LeverController,
 * whose win state belongs to a MinigameObserver in the same scene, and reads the outcome from
 * actions, observers or the menu. Open has to run before the lookup helpers, since they search the
 * loaded scene and the current menu.
 */
#pragma once

#include "../VXEngine/Application/GameManagerFixture.h"
#include "support/InputDriver.h"

#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionMB.h"
#include "AdvEngine/AdventureEngine/Actions/advActionsManager.h"
#include "AdvEngine/AdventureEngine/GameplayMenu/advGameplayMenu.h"
#include "AdvEngine/AdventureEngine/GameplayMenu/advGameplayMenuManager.h"
#include "AdvEngine/Minigames/Base/MinigameController.h"
#include "AdvEngine/Minigames/Base/MinigameObserver.h"
#include "AdvEngine/VXEngine/Input/GestureManager.h"
#include "AdvEngine/VXEngine/Input/TouchManager.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/RectTransform.h"

#include <fstream>
#include <iterator>
#include <string>

namespace MenuTests {

/// A board of levers that is solved when the test says so; a reset puts it back.
class LeverController : public Minigames::MinigameController {
public:
    bool solved = false;
    // Counted per board, so a test can tell which of the boards a reset reached and how often.
    int resets = 0;

    void Solve() {
        solved = true;
        CheckWinState();
    }
    // Passes the flag on either way: a check on an unsolved board sets the win state to false.
    void CheckWinState() override { SetWinState(solved); }
    // Clears the flag without calling CheckWinState, so the win state is not touched from here.
    void OnResetProgress() override {
        solved = false;
        ++resets;
    }
};

} // namespace MenuTests

/// The gate's lever box, a room of two minigames under the game's own HUD: the levers, played at three difficulties,
/// and a dial of one. Both start once the box is open.
class MinigameMenuFixture : public GameManagerFixture {
protected:
    static constexpr std::string_view Level = "Gate_Levers";
    // Paths such as "../Hard" lead to siblings of the observer's object. Levers lists three boards
    // in the order Casual, Hard, Expert, so difficulty index 1 is Hard; Dial has DialBoard at
    // index 0 and nothing else. The names after "Actions#" must match the "$name" entries in
    // Actions.json.
    static constexpr std::string_view LevelScene =
        R"({"RootObject": {}, "advMenuSelector": {"MenuName": "AdventureMenu"},
      "children": {
        "Camera": {"position": [640, 360, -10], "Camera": {"Size": 360, "CullingMask": ["Default"]}},
        "Levers": {"MinigameObserver": {"Difficulties": [{"Controllers": "../Casual"}, {"Controllers": "../Hard"},
                                                         {"Controllers": "../Expert"}],
                                        "MinigameAction": "../Solved", "WinMoveAction": "../LeversDone"},
                   "MinigameInstruction": {"_textID": "Minigame/Levers"}},
        "Dial": {"MinigameObserver": {"Difficulties": [{"Controllers": "../DialBoard"}],
                                      "MinigameAction": "../DialSolved", "WinMoveAction": "../DialDone"},
                 "MinigameInstruction": {"_textID": "Minigame/Dial"}},
        "OpenBox": {"advActionMB": {"Action": "Actions#OpenBox", "ManualExecute": true}},
        "Solved": {"advActionMB": {"Action": "Actions#Solved", "ManualExecute": true}},
        "LeversDone": {"advActionMB": {"Action": "Actions#LeversDone", "ManualExecute": true}},
        "DialSolved": {"advActionMB": {"Action": "Actions#DialSolved", "ManualExecute": true}},
        "DialDone": {"advActionMB": {"Action": "Actions#DialDone", "ManualExecute": true}},
        "Casual": {"MenuTests.LeverController": {}},
        "Hard": {"MenuTests.LeverController": {}},
        "Expert": {"MenuTests.LeverController": {}},
        "DialBoard": {"MenuTests.LeverController": {}}}})";

    // The files are written during construction so that they are in place before Open calls Start.
    MinigameMenuFixture() {
        WriteResource("References.json", R"({"$type": "Adv.References", "AdvActionsManager": "Actions",
                                             "AdvCursorsManager": "Input/Cursors",
                                             "AdvInventoryManager": "InventoryItems/Inventory"})");
        // Each "_sceneName" repeats Level, which Action passes to GetAction along with the name.
        // Solved and DialSolved both depend on OpenBox, which ties the two minigames to the box.
        WriteResource("Actions.json", R"({"$type": "Adv.advActionsManager", "SerializedActions": [
            {"$type": "Adv.advAction", "$name": "OpenBox", "_name": "OpenBox", "_sceneName": "Gate_Levers"},
            {"$type": "Adv.advAction", "$name": "Solved", "_name": "Solved", "_sceneName": "Gate_Levers",
             "_actionDependencies": [{"Action": "#OpenBox"}]},
            {"$type": "Adv.advAction", "$name": "LeversDone", "_name": "LeversDone", "_sceneName": "Gate_Levers",
             "_bImportant": false, "_bOnce": false},
            {"$type": "Adv.advAction", "$name": "DialSolved", "_name": "DialSolved", "_sceneName": "Gate_Levers",
             "_actionDependencies": [{"Action": "#OpenBox"}]},
            {"$type": "Adv.advAction", "$name": "DialDone", "_name": "DialDone", "_sceneName": "Gate_Levers",
             "_bImportant": false, "_bOnce": false}]})");
        // The game's own words, and the rules of the two boards.
        std::ifstream shipped(ShippedContent() / "resources" / "Localization" / "English.json");
        // The empty braces stand for the end-of-stream iterator, so the whole file is read,
        // whitespace included.
        std::string words{std::istreambuf_iterator<char>(shipped), {}};
        // The new entries go in right after the opening brace and end in a comma, which relies on
        // a shipped entry following them.
        words.insert(words.find('{') + 1, R"("Minigame/Levers": "Set every lever level with the next.",
            "Minigame/Dial": "Turn the dial to the hour of the bell.",)");
        WriteResource("Localization/English.json", words);
    }

    /// Starts on the lever box, open unless said otherwise, with the HUD in its minigame mode.
    void Open(bool boxOpen = true) {
        Start();
        // Stored after Start and before LoadScene, so the scene already finds OpenBox executed
        // when it loads. With boxOpen false the variable is not written and the box stays closed.
        if (boxOpen) VX::Profile::SaveLocalVar("OpenBox_executed", true, std::string(Level));
        LoadScene(LevelScene, Level);
        // The returned managers are not used; the calls are here so that both exist before the
        // first tap.
        VX::GestureManager::Instance();
        VX::TouchManager::Instance();
        Step(3);
        ShowMinigameMenu();
    }
    /// The HUD as a minigame's menu selector shows it.
    void ShowMinigameMenu() {
        // The scene's own selector names AdventureMenu, so this switch comes after the load and
        // its first steps.
        Adv::advGameplayMenuManager::Instance()->ShowGameplayMenu("MinigameMenu", nullptr, /*forceReload=*/false,
                                                                  /*visible=*/true, nullptr, /*bHideInventory=*/false,
                                                                  Adv::advGameplayMenuManager::MenuMode::Minigame);
        Step(3);
    }

    static Engine::Ref<Minigames::MinigameObserver> Observer(std::string_view name) {
        return Find<Minigames::MinigameObserver>(std::string(Level) + "/" + std::string(name));
    }
    static Engine::Ref<MenuTests::LeverController> Board(std::string_view name) {
        return Find<MenuTests::LeverController>(std::string(Level) + "/" + std::string(name));
    }
    static Engine::Ref<Adv::advAction> Action(const std::string& name) {
        return Adv::advActionsManager::GetInstance()->GetAction(std::string(Level), name);
    }
    static Engine::Ref<Adv::advGameplayMenu> Menu() { return Adv::advGameplayMenuManager::Instance()->CurrentMenu(); }
    /// A control of the HUD by its path below the menu.
    static Engine::Ref<Engine::SceneObject> Hud(std::string_view path) { return Menu()->Owner().FindChild(path); }

    // A graphic is aimed at by the centre of its bounds, because its position need not lie in its
    // middle; other objects give their position. The world point is used as a screen point without
    // conversion.
    static Engine::Vec2 ScreenOf(const Engine::Ref<Engine::SceneObject>& object) {
        if (const auto graphic = object->GetComponent<Engine::UI::Graphic>()) {
            return Engine::Vec2(graphic->WorldBounds().Center());
        }
        return object->Position2D();
    }
    // The point is worked out once, at the call, so a control that is still sliding should be left
    // to Settle first.
    void Tap(const Engine::Ref<Engine::SceneObject>& object) { input.Click(ScreenOf(object)); }
    /// Until no sequence, move or lock holds the game.
    void Settle() {
        // Both conditions must hold on the same step; a lock lifted while a move is still held
        // does not end the wait.
        StepUntil([this] { return !game->IsGameplayLocked() && !game->LockMove(); });
        Step(2);
    }

    // The driver gets the fixture's Step, so game frames can pass inside a single Tap.
    InputDriver input{[this] { Step(); }};
};
