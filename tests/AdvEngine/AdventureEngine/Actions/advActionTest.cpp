/*
 * Checks the rules for actions and inventory items, mostly by calling the actions and managers
 * directly and not through input. SetUp() writes a small set of actions and items, starts the game
 * and logs each execute and finish event in order. Dependencies, follow-ups, locks and the item
 * cheat are then judged by that log, by the executed flags and by what the player holds. Some
 * tests load a little scene where a zone, a sound or the inventory strip is needed.
 */
#include "../../VXEngine/Application/GameManagerFixture.h"

#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionMB.h"
#include "AdvEngine/AdventureEngine/Actions/advActionsManager.h"
#include "AdvEngine/AdventureEngine/Inventory/advInventoryItem.h"
#include "AdvEngine/AdventureEngine/Inventory/advInventoryManager.h"
#include "AdvEngine/AdventureEngine/Inventory/advInventoryVisual_Base.h"
#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/Cheats/CheatsManager.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "AdvEngine/VXEngine/Sound/SoundManager.h"

#include "../../../Engine/Media/SoundFiles.h"

using namespace Adv;
using testing::ElementsAre;

namespace {

/// A hall with a drawer, a key in it, a door the key opens, and a lamp that switches.
class advActionTest : public GameManagerFixture {
protected:
    void SetUp() override {
        WriteResource("References.json", R"({"$type": "Adv.References", "AdvActionsManager": "Actions",
                                             "AdvInventoryManager": "Inventory",
                                             "AdvCursorsManager": "Input/Cursors"})");
        WriteResource("Inventory.json", R"({"$type": "Adv.advInventoryManager", "SerializedItems": [
            {"$type": "Adv.advInventoryItem", "$name": "Key", "Name": "Key", "ItemPrefab": "@Adventure/Item"},
            {"$type": "Adv.advInventoryItem", "$name": "Map", "Name": "Map", "totalCount": 3}]})");
        // The door needs the drawer to have run and the lamp to be off, yet the drawer's own
        // follow-ups switch the lamp on. Opening the drawer is therefore not enough; the lamp has
        // to be run once more. Gate is also named Door but lies in the Yard, which gives two
        // actions of one name.
        WriteResource("Actions.json", R"({"$type": "Adv.advActionsManager", "SerializedActions": [
            {"$type": "Adv.advAction", "$name": "Drawer", "_name": "Drawer", "_sceneName": "Hall",
             "_executeActions": [{"Action": "#Lamp"}, {"Action": "#Note"}]},
            {"$type": "Adv.advAction", "$name": "Door", "_name": "Door", "_sceneName": "Hall", "_useItem": "Inventory#Key",
             "_actionDependencies": [{"Action": "#Drawer"}, {"Action": "#Lamp", "bNegative": true}]},
            {"$type": "Adv.advAction", "$name": "Lamp", "_name": "Lamp", "_sceneName": "Hall", "_bOnce": false,
             "_bSwitch": true},
            {"$type": "Adv.advAction", "$name": "Note", "_name": "Note", "_sceneName": "Hall"},
            {"$type": "Adv.advAction", "$name": "Gate", "_name": "Door", "_sceneName": "Yard"}]})");
        // The resources have to be written before this call, and the manager is fetched after it.
        Start();
        manager = advActionsManager::GetInstance();
        advActionsManager::OnActionExecute.Add(Callback<Ref<advAction>>(
            [log = &log](Ref<advAction> action) { log->push_back("execute " + action->ActionName()); }));
        advActionsManager::OnActionExecuteFinish.Add(Callback<Ref<advAction>>(
            [log = &log](Ref<advAction> action) { log->push_back("finish " + action->ActionName()); }));
    }

    Ref<advAction> Action(const std::string& name) { return manager->GetAction("Hall", name); }

    Ref<advActionsManager> manager;
    std::vector<std::string> log;
};

TEST_F(advActionTest, AnActionFinishesBeforeItsFollowUpsRunAndLeavesItsFlagInTheProfile) {
    // Five actions, but two locations: a scene is listed once however many actions it has.
    EXPECT_THAT(manager->GetAllLocations(), ElementsAre("Hall", "Yard"));
    Action("Drawer")->OnExecuted();
    // The drawer's own finish comes before its first follow-up, and the follow-ups run one after
    // the other in the order of the list.
    EXPECT_THAT(log, ElementsAre("execute Drawer", "finish Drawer", "execute Lamp", "finish Lamp", "execute Note",
                                 "finish Note"));
    // The stored flag is named after the action with "_executed" added, and is kept under the
    // action's scene.
    EXPECT_TRUE(VX::Profile::LoadLocalVar<bool>("Drawer_executed", "Hall"));
    EXPECT_FALSE(Action("Drawer")->CanExecute());

    // The lamp switched on, so the door waits for it to be switched off again.
    EXPECT_FALSE(Action("Door")->CanExecute());
    // The lamp is a switch, so its second run sets the flag back to false. That meets the door's
    // negative dependency.
    Action("Lamp")->OnExecuted();
    EXPECT_FALSE(Action("Lamp")->GetExecuted());
    // The player holds no key at this point, so CanExecute() answers for the dependencies and not
    // for the item.
    EXPECT_TRUE(Action("Door")->CanExecute());
    EXPECT_TRUE(Action("Lamp")->CanExecute());
}

TEST_F(advActionTest, AnEffectHoldsTheFinishUntilItEnds) {
    const Ref<advAction> note = Action("Note");
    // The handler registers an animation during the execute event, before the action would finish.
    // One was added, so one EndActionAnimation() lets the finish through.
    advActionsManager::OnActionExecute.Add(
        Callback<Ref<advAction>>([manager = manager](Ref<advAction> action) { manager->AddActionAnimation(action); }));
    note->OnExecuted();
    EXPECT_THAT(log, ElementsAre("execute Note"));
    manager->EndActionAnimation(note);
    EXPECT_THAT(log, ElementsAre("execute Note", "finish Note"));
}

TEST_F(advActionTest, ActionsOfTheSameNameInTwoScenesAreDifferent) {
    // With the name alone, the lookup returns the hall's door, which comes before the one in the
    // Yard in the list.
    EXPECT_EQ(manager->GetAction("Door"), Action("Door"));
    EXPECT_NE(manager->GetAction("Yard", "Door"), Action("Door"));
    EXPECT_FALSE(SameAction(manager->GetAction("Yard", "Door"), Action("Door")));
    EXPECT_TRUE(SameAction(nullptr, nullptr));
    // An unknown location gives null and not an empty list, so callers have to check for it.
    EXPECT_EQ(manager->GetLocationActions("Cellar"), nullptr);
}

TEST_F(advActionTest, AnItemOfSeveralPartsIsHeldOnceAllAreFound) {
    const Ref<advInventoryItem> map = advInventoryManager::GetInstance()->GetItem("Map", false);
    // The map has a total count of 3. After two additions it is still not held, the third
    // completes it, and a fourth is refused with false. Removing it takes the count from 3
    // straight to 0, not to 2.
    EXPECT_TRUE(advInventoryManager::AddPlayerItem(map));
    EXPECT_TRUE(advInventoryManager::AddPlayerItem(map));
    EXPECT_FALSE(advInventoryManager::LoadPlayerHaveItem(map));
    EXPECT_TRUE(advInventoryManager::AddPlayerItem(map));
    EXPECT_TRUE(advInventoryManager::LoadPlayerHaveItem(map));
    EXPECT_FALSE(advInventoryManager::AddPlayerItem(map));
    advInventoryManager::RemovePlayerItem(map);
    EXPECT_FALSE(advInventoryManager::LoadPlayerHaveItem(map));
    EXPECT_EQ(advInventoryManager::LoadPlayerItemTotalCount(map), 0);
}

TEST_F(advActionTest, TheItemCheatHandsOutWhatTheCurrentLevelStillNeeds) {
    const Ref<advInventoryVisual_Base> strip =
        LoadScene(
            R"({"RootObject": {"sceneType": "Interface"}, "advInventoryVisual_Base": {"Inventory": "Inventory"}})",
            "Strip")
            ->GetComponent<advInventoryVisual_Base>();
    // The cheat goes by the current level, so the hall is loaded as the root before it is switched
    // on.
    LoadRoot("Hall");
    const Ref<advInventoryItem> key = advInventoryManager::GetInstance()->GetItem("Key", false);
    const Ref<VX::CheatsManager> cheats = VX::CheatsManager::Instance();
    cheats->SetCheatOn(VX::CheatsManager::ItemGrantingCheat, true);
    // The door cannot open before the drawer: nothing is handed out yet.
    EXPECT_FALSE(advInventoryManager::LoadPlayerHaveItem(key));
    // Running the drawer also switches the lamp on, which keeps the door shut. The second call
    // switches it off again; now the door can run, and the key it uses is handed out.
    Action("Drawer")->OnExecuted();
    Action("Lamp")->OnExecuted();
    EXPECT_TRUE(advInventoryManager::LoadPlayerHaveItem(key));
    EXPECT_TRUE(StepUntil([&] { return static_cast<bool>(strip->GetVisualItem(key)); }, 1));
}

} // namespace

namespace {

TEST_F(advActionTest, AZoneUsedWhileActionsAreLockedRunsOnceTheyAreLetGo) {
    const Ref<SceneObject> hall = LoadScene(R"({"RootObject": {}, "children": {
        "Note": {"advActionMB": {"Action": "Actions#Note", "ManualExecute": true}},
        "Door": {"advActionMB": {"Action": "Actions#Door", "ManualExecute": true}}}})",
                                            "Hall");
    const Ref<advActionMB> note = hall->FindChild("Note")->GetComponent<advActionMB>();
    const Ref<advActionMB> door = hall->FindChild("Door")->GetComponent<advActionMB>();
    EXPECT_EQ(advActionsManager::GetActionMB(Action("Note"), false), note);

    manager->_LockActionsExecute = true;
    // While actions are locked both zones only queue up, and as long as they wait they keep
    // gameplay locked, here through three frames.
    note->Execute();
    door->Execute();
    Step(3);
    EXPECT_FALSE(Action("Note")->GetExecuted());
    EXPECT_TRUE(game->IsGameplayLocked());

    manager->SetLockActionsExecute(false);
    Step(2);
    EXPECT_TRUE(Action("Note")->GetExecuted());
    // The door still waits for the drawer, so its turn passes without running it.
    EXPECT_FALSE(Action("Door")->GetExecuted());
    // The door was turned away without running, and its wait must still give back the lock it
    // held.
    EXPECT_FALSE(game->IsGameplayLocked());

    hall->FindChild("Note")->SetActive(false);
    // With false, a zone on an inactive object is not found; with true it is.
    EXPECT_FALSE(advActionsManager::GetActionMB(Action("Note"), false));
    EXPECT_EQ(advActionsManager::GetActionMB(Action("Note"), true), note);
}

TEST_F(advActionTest, AZonePlaysItsSoundsAsItsActionRuns) {
    WriteResource("Sounds/Drawer.wav", SoundFiles::ToneWave(0.5));
    // Both sound components are set not to play by themselves, so the two sounds counted below,
    // one from each, are started by the zone's run.
    LoadScene(R"({"RootObject": {}, "children": {
        "Note": {"advActionMB": {"Action": "Actions#Note", "ManualExecute": true}, "AudioSource": {"Clip": "Sounds/Drawer", "PlayOnEnable": false},
                 "SoundComponent": {"sound": "Sounds/Drawer", "playWhenStart": false}}}})",
              "Hall");
    const Ref<VX::SoundManager> sounds = VX::SoundManager::Instance();
    Find<advActionMB>("Hall/Note")->Execute();
    EXPECT_EQ(sounds->Sounds().size(), 2u);
    EXPECT_THAT(log, ElementsAre("execute Note", "finish Note"));
    // Done once, the zone is silent.
    Find<advActionMB>("Hall/Note")->Execute();
    // No frame has passed, so the first two sounds still count. A total of two therefore means
    // that the second call added none.
    EXPECT_EQ(sounds->Sounds().size(), 2u);
}

} // namespace
