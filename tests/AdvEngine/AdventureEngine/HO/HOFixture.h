/*
 * Supplies what the hidden-object tests share: the resources of one pantry room, a small HUD for
 * it, and shortcuts to its actions and its saved stage. SetUp writes the references, the texts and
 * the actions, adds the small HUD unless a subclass wants the shipped one, and starts the game
 * after that. Subclasses load their scenes themselves and refer to the actions written here.
 */
#pragma once

#include "../../VXEngine/Application/GameManagerFixture.h"
#include "support/GameplayMenuContent.h"
#include "support/InputDriver.h"

#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionsManager.h"
#include "AdvEngine/AdventureEngine/HO/advHOObserver.h"

#include <string>
#include <vector>

/// A hidden-object room, the pantry of the sisters' house, with a small HUD whose list carries the labels, and the
/// actions of its stages: done, leave, the cupboard close-up's opening, the lamp that unlocks a thing, the steps of an
/// action-driven stage.
class HOFixture : public GameManagerFixture {
protected:
    void SetUp() override {
        // AdvActionsManager points at the Actions.json written below; the other three entries name
        // resources that this method does not write.
        WriteResource("References.json", R"({"$type": "Adv.References", "AdvActionsManager": "Actions",
                                             "AdvCursorsManager": "Input/Cursors",
                                             "AdvInventoryManager": "InventoryItems/Inventory",
                                             "TutorialsManager": "Tutorials/TutorialsManager"})");
        // A key is the prefix "HO/" followed by the name of the scene object, so the thing called
        // Jar is listed as "Jar of honey". Candles has a second text, Candles_2, for when two are
        // left to find.
        WriteResource("Localization/English.json", R"({"HO/Thimble": "Thimble", "HO/Spoon": "Spoon", "HO/Key": "Key",
            "HO/Candles": "Candle", "HO/Candles_2": "2 candles", "HO/Jar": "Jar of honey"})");
        // An action has two names. Scenes refer to it by `$name`, as in Actions#Done, while
        // Action() looks it up by `_name`, here Pantry_Done. The two differ for Done, Done2 and
        // Leave, so they cannot be swapped.
        WriteResource("Actions.json", R"({"$type": "Adv.advActionsManager", "SerializedActions": [
            {"$type": "Adv.advAction", "$name": "Done", "_name": "Pantry_Done", "_sceneName": "Sisters_Pantry"},
            {"$type": "Adv.advAction", "$name": "Done2", "_name": "Pantry_Done2", "_sceneName": "Sisters_Pantry"},
            {"$type": "Adv.advAction", "$name": "Leave", "_name": "Pantry_Leave", "_sceneName": "Sisters_Pantry",
             "_bImportant": false, "_bOnce": false},
            {"$type": "Adv.advAction", "$name": "Cupboard", "_name": "Cupboard", "_sceneName": "Sisters_Pantry",
             "_moveToSceneName": "Cupboard", "_bImportant": false, "_bOnce": false},
            {"$type": "Adv.advAction", "$name": "Lamp", "_name": "Lamp", "_sceneName": "Sisters_Pantry"},
            {"$type": "Adv.advAction", "$name": "Shelf", "_name": "Shelf", "_sceneName": "Sisters_Pantry",
             "_moveToSceneName": "Sisters_PantryShelf", "_moveZoom": true, "_ZoomWindow": true, "_bOnce": false},
            {"$type": "Adv.advAction", "$name": "Box", "_name": "Box", "_sceneName": "Sisters_Pantry",
             "_moveToSceneName": "Sisters_PantryBox", "_moveZoom": true, "_ZoomWindow": true, "_bOnce": false},
            {"$type": "Adv.advAction", "$name": "Candle", "_name": "Candle", "_sceneName": "Sisters_Pantry"},
            {"$type": "Adv.advAction", "$name": "Register", "_name": "Register", "_sceneName": "Sisters_Pantry"}]})");
        // The choice has to fall before Start, so that the HUD's files are in place when the game
        // comes up.
        if (!ShippedHud()) WriteHud();
        Start();
        // The event is static, so `finishes` counts whichever observer raises it, in any scene the
        // test loads.
        Adv::advHOObserver::OnHOFinishActionHanler.Add(
            Engine::Callback<Engine::Ref<Adv::advHOObserver>>([this](Engine::Ref<Adv::advHOObserver>) { ++finishes; }));
    }

    /// The game's own HUD instead of the small one.
    virtual bool ShippedHud() const { return false; }

    void WriteHud() const {
        WriteResource("Interface/Nativeui/Hud.json", GameplayMenuContent::kHudRoot);
        // The tag on Labels matters: tests find the list's parent with FindWithTag and expect the
        // lines beneath it. All and Left carry the two counters, for all the things and for those
        // still to find.
        WriteResource("Menus/AdventureMenu.json",
                      R"({"layer": "HUD", "advGameplayMenu": {"HOPanel": "HO", "HOLabelsParent": "HO/Labels"},
            "children": {"HO": {"children": {
                "Labels": {"tag": "HOLabelsParent", "advHOLabelsParent": {}},
                "All": {"Text": {}, "advHOLabel_NumAllItems": {}},
                "Left": {"Text": {}, "advHOLabel_NumLeftItems": {}}}}}})");
        WriteResource("MenuComparer.json", GameplayMenuContent::Comparer("Hud", {"Menus/AdventureMenu"}));
        // Three lines of the list, given out from the last.
        WriteResource("HO/Labels.json", R"({"children": {
            "Line1": {"Text": {}, "advHOLabel": {}}, "Line2": {"Text": {}, "advHOLabel": {}},
            "Line3": {"Text": {}, "advHOLabel": {}}}})");
    }

    // The scene name is fixed, so this finds the pantry's actions and no others. Pass the `_name`
    // of an action from SetUp: Executed uses the result straight away.
    static Engine::Ref<Adv::advAction> Action(const std::string& name) {
        return Adv::advActionsManager::GetInstance()->GetAction("Sisters_Pantry", name);
    }
    static bool Executed(const std::string& name) { return Action(name)->IsExecuted(); }
    // Gives 0 as long as nothing has been saved, so a fresh profile needs no special case in a
    // test. After the first stage is done it gives 1.
    static int SavedStage() {
        return VX::Profile::IsLocalVarExist("_HO_Stage_", "Sisters_Pantry")
                   ? VX::Profile::LoadLocalVar<int>("_HO_Stage_", "Sisters_Pantry")
                   : 0;
    }

    int finishes = 0;
    // The driver moves the game on through Step, so frames pass during a click and a test can
    // check its effect right after the call.
    InputDriver input{[this] { Step(); }};
};
