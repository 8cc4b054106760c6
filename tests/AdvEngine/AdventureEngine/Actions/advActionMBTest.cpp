/*
 * Plays through zones, carried items and effects in a small hall with simulated mouse input, and
 * checks which actions run, in what order, and whether the game is unlocked afterwards. SetUp()
 * writes the resources, starts the game, loads the hall and subscribes to the manager's execute
 * and finish events, which append to one log. The tests click, carry or call an action directly,
 * step some frames and compare the log as a whole, so a repeated or misplaced run fails as surely
 * as a missing one. The second fixture reuses the same hall for effects that cannot play, are cut
 * off, or belong to a switch.
 */
#include "AdvEngine/VXEngine/Application/GameManagerFixture.h"

#include "AdvEngine/AdventureEngine/Actions/ExecuteActionsByDrag.h"
#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionAnimation.h"
#include "AdvEngine/AdventureEngine/Actions/advActionEffect.h"
#include "AdvEngine/AdventureEngine/Actions/advActionMB.h"
#include "AdvEngine/AdventureEngine/Actions/advActionsManager.h"
#include "AdvEngine/AdventureEngine/Actions/advEffect_Fade.h"
#include "AdvEngine/AdventureEngine/GameplayMenu/advGameplayMenuManager.h"
#include "AdvEngine/AdventureEngine/Inventory/advInventoryItemVisual.h"
#include "AdvEngine/AdventureEngine/Tutorials/advTutorialPanel.h"
#include "AdvEngine/Minigames/Base/MinigameObserver.h"
#include "AdvEngine/VXEngine/Application/vxApplication.h"
#include "AdvEngine/VXEngine/Input/ClickableObject.h"
#include "AdvEngine/VXEngine/Input/Cursor.h"
#include "AdvEngine/VXEngine/Input/DragableObject.h"
#include "AdvEngine/VXEngine/Input/GestureManager.h"
#include "AdvEngine/VXEngine/Input/PlayerCursor.h"
#include "AdvEngine/VXEngine/Input/TouchManager.h"
#include "AdvEngine/VXEngine/Input/vxInputManager.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Input/InputInjection.h"
#include "support/GameplayMenuContent.h"
#include "support/InputDriver.h"

using namespace Adv;
using testing::ElementsAre;

namespace {

// These points repeat the positions that LoadHall() gives the objects, since the pointer is aimed
// with them directly. Move an object in the scene text and its constant has to move too, or the
// clicks miss it.
constexpr Vec2 kDrawer{300, 400};
constexpr Vec2 kBell{640, 600};
constexpr Vec2 kDoor{900, 300};
constexpr Vec2 kKey{200, 150};
constexpr Vec2 kCoin{450, 150};

/// A hall of the shipped zone template: a drawer that slides open for half a second, a bell, a door that the key in
/// the drawer opens, and a key and a coin to carry.
class advActionMBTest : public GameManagerFixture {
protected:
    // The order counts: the resources are written before Start(), and the manager is fetched and
    // the handlers are added only once the game runs.
    void SetUp() override {
        WriteResource("References.json", R"({"$type": "Adv.References", "AdvActionsManager": "Actions",
                                             "AdvInventoryManager": "Inventory", "AdvCursorsManager": "Input/Cursors"})");
        WriteResource("Inventory.json", R"({"$type": "Adv.advInventoryManager", "SerializedItems": [
            {"$type": "Adv.advInventoryItem", "$name": "Key", "Name": "Key"},
            {"$type": "Adv.advInventoryItem", "$name": "Coin", "Name": "Coin"}]})");
        // "#Drawer" points to another entry of this list, "Inventory#Key" to one in the inventory.
        // Some entries are there for odd cases: Ping and Pong execute each other, Left and Right
        // each need the other not to have run, and the last two swap the same name and scene
        // texts. Entries with "_bOnce" false can run again, which several tests use to tell a
        // blocked repeat from a used-up action.
        WriteResource("Actions.json", R"({"$type": "Adv.advActionsManager", "SerializedActions": [
            {"$type": "Adv.advAction", "$name": "Drawer", "_name": "Drawer", "_sceneName": "Hall"},
            {"$type": "Adv.advAction", "$name": "Bell", "_name": "Bell", "_sceneName": "Hall", "_bOnce": false},
            {"$type": "Adv.advAction", "$name": "Door", "_name": "Door", "_sceneName": "Hall",
             "_useItem": "Inventory#Key", "_actionDependencies": [{"Action": "#Drawer"}]},
            {"$type": "Adv.advAction", "$name": "Ping", "_name": "Ping", "_sceneName": "Hall", "_bOnce": false,
             "_executeActions": [{"Action": "#Pong"}]},
            {"$type": "Adv.advAction", "$name": "Pong", "_name": "Pong", "_sceneName": "Hall", "_bOnce": false,
             "_executeActions": [{"Action": "#Ping"}]},
            {"$type": "Adv.advAction", "$name": "Left", "_name": "Left", "_sceneName": "Hall",
             "_actionDependencies": [{"Action": "#Right", "bNegative": true}]},
            {"$type": "Adv.advAction", "$name": "Right", "_name": "Right", "_sceneName": "Hall",
             "_actionDependencies": [{"Action": "#Left", "bNegative": true}]},
            {"$type": "Adv.advAction", "$name": "Chime", "_name": "Chime", "_sceneName": "Hall", "_bAutoExecute": true,
             "_actionDependencies": [{"Action": "#Bell"}]},
            {"$type": "Adv.advAction", "$name": "Tick", "_name": "Tick", "_sceneName": "Clock", "_bOnce": false},
            {"$type": "Adv.advAction", "$name": "Tock", "_name": "Tock", "_sceneName": "Clock", "_bOnce": false},
            {"$type": "Adv.advAction", "$name": "Out", "_name": "Out", "_sceneName": "Hall", "_moveToSceneName": "Yard",
             "_bImportant": false, "_bOnce": false, "_moveDirection": "Forward"},
            {"$type": "Adv.advAction", "$name": "Gate", "_name": "Gate", "_sceneName": "Hall",
             "_useItem": "Inventory#Key"},
            {"$type": "Adv.advAction", "$name": "Lamp", "_name": "Lamp", "_sceneName": "Hall", "_bOnce": false,
             "_bSwitch": true},
            {"$type": "Adv.advAction", "$name": "HallInYard", "_name": "Hall", "_sceneName": "Yard"},
            {"$type": "Adv.advAction", "$name": "YardInHall", "_name": "Yard", "_sceneName": "Hall"}]})");
        WriteResource("SingletonsList.json", R"({"$type": "SingletonsList",
                                                 "Singletons": ["VX.GameManager", "Adv.ActionListManager"]})");
        WriteResource("Interface/Nativeui/Hud.json", GameplayMenuContent::kHudRoot);
        WriteResource("MenuComparer.json", GameplayMenuContent::Comparer("Hud", {}));
        Start();
        advGameplayMenuManager::Instance()->LoadComparerMenu();
        LoadHall();
        manager = advActionsManager::GetInstance();
        // The handler captures the address of the member, so it appends to the fixture's own log
        // and not to a copy.
        advActionsManager::OnActionExecute.Add(Callback<Ref<advAction>>(
            [log = &log](Ref<advAction> action) { log->push_back("execute " + action->ActionName()); }));
        advActionsManager::OnActionExecuteFinish.Add(Callback<Ref<advAction>>(
            [log = &log](Ref<advAction> action) { log->push_back("finish " + action->ActionName()); }));
    }

    // Kept apart from SetUp() because the relaunch test has to load the hall a second time. Of its
    // effects there is just one, the slide bound to Drawer, so a drawer run lasts half a second
    // while a bell run finishes within the call. Closed depends on the drawer not having run, and
    // so disappears after it.
    void LoadHall() {
        LoadScene(R"({"RootObject": {"sceneType": "GameLevel"}, "children": {
            "Camera": {"position": [640, 360, -10], "Camera": {}},
            "Drawer": {"template": "Adventure/Zone", "position": [300, 400], "with": {"Action": "Actions#Drawer"},
                       "children": {"Slide": {"advActionEffect": {"Action": "Actions#Drawer"},
                                              "advEffect_Fade": {"FadeTime": 0.5}, "SpriteRenderer": {}}}},
            "Closed": {"advSpriteState": {"_actionDependencies": [{"Action": "Actions#Drawer", "bNegative": true}]}},
            "Bell": {"template": "Adventure/Zone", "position": [640, 600], "with": {"Action": "Actions#Bell"}},
            "Door": {"template": "Adventure/Zone", "position": [900, 300],
                     "with": {"Action": "Actions#Door", "UseItemHint": "Tutorial/ID_Look"}, "DropZone": {}},
            "Out": {"template": "Adventure/Exit", "position": [1180, 360], "with": {"Action": "Actions#Out"}},
            "Left": {"advActionMB": {"Action": "Actions#Left", "ManualExecute": true}},
            "Right": {"advActionMB": {"Action": "Actions#Right", "ManualExecute": true}},
            "Key": {"position": [200, 150], "BoxCollider2D": {"Size": [60, 60]}, "DragableObject": {},
                    "advInventoryItemVisual": {"InventoryItem": "Inventory#Key"}},
            "Coin": {"position": [450, 150], "BoxCollider2D": {"Size": [60, 60]}, "DragableObject": {},
                     "advInventoryItemVisual": {"InventoryItem": "Inventory#Coin"}}}})",
                  "Hall");
        GestureManager::Instance();
        vxInputManager::Instance();
        TouchManager::Instance();
        vxApplication::Instance();
        Step();
    }

    /// Presses on the item and carries it so that it lies at `target`, a frame a step: the item keeps the offset it had
    /// from the pointer when the drag began.
    void Carry(Vec2 item, Vec2 target) {
        // Carrying the key from (200, 150) to the door at (900, 300) first moves the pointer to
        // (225, 150), which starts the drag with an offset of 25. The pointer then goes to (925,
        // 300), which puts the key itself on (900, 300). Press, drag start, move and release get a
        // frame each, so that none is merged with the next.
        constexpr Vec2 nudge{25, 0};
        InputInjection::MouseButton(item, 0, true);
        Step();
        InputInjection::MouseMove(item + nudge);
        Step();
        InputInjection::MouseMove(target + nudge);
        Step();
        InputInjection::MouseButton(target + nudge, 0, false);
        Step();
    }

    // Looks in the Hall location alone; an action of the Yard has to be asked for through the
    // manager.
    Ref<advAction> Action(const std::string& name) { return manager->GetAction("Hall", name); }
    Ref<advActionMB> Zone(const std::string& name) { return Find<advActionMB>("Hall/" + name); }
    // Gives "(none)" when there is no panel, so a missing hint shows up as a failed comparison and
    // not as a null access.
    std::string Hint() const {
        const Ref<advTutorialPanel> panel = game->GetTutorialPanel();
        return panel ? panel->text : "(none)";
    }
    // There are two separate locks, one on gameplay and one on the execution of actions. A false
    // result therefore means that both have been let go.
    bool Locked() { return game->IsGameplayLocked() || manager->LockActionsExecute(); }

    Ref<advActionsManager> manager;
    std::vector<std::string> log;
    // The driver gets Step() as a callback, so its clicks and swipes advance the same game that
    // the fixture runs.
    InputDriver hands{[this] { Step(); }};
};

TEST_F(advActionMBTest, ATappedZoneRunsItsActionWhoseEffectHoldsItOpenAndItsFlagOutlivesTheRun) {
    hands.Click({1200, 40});
    InputInjection::MouseMove(kDrawer);
    Step(2);
    EXPECT_EQ(PlayerCursor::GetCursor()->Name(), "DefaultAction");

    // Only the execute entry may be there after the click: the finish has to wait for the slide,
    // although the executed flag is already set.
    hands.Click(kDrawer);
    EXPECT_THAT(log, ElementsAre("execute Drawer"));
    EXPECT_TRUE(Action("Drawer")->GetExecuted());
    EXPECT_TRUE(Locked()) << "the slide pauses the game while it plays";
    EXPECT_TRUE(Find("Hall/Closed")->IsActiveSelf());

    // The fade takes 0.5 seconds, so 0.7 leaves some frames to spare for the finish and the
    // unlocking.
    StepSeconds(0.7);
    EXPECT_THAT(log, ElementsAre("execute Drawer", "finish Drawer"));
    EXPECT_FALSE(Locked());
    EXPECT_FALSE(Find("Hall/Closed")->IsActiveSelf()) << "the closed drawer is gone once the slide is over";
    EXPECT_FALSE(Find<ClickableObject>("Hall/Drawer")->IsEnabled()) << "done once, the zone takes no more taps";

    // After the relaunch the menu, the hall and the manager are all fetched anew. Nothing in this
    // run touches the drawer, so its executed flag can only have come from what the first run
    // stored.
    Start(/*relaunch=*/true);
    advGameplayMenuManager::Instance()->LoadComparerMenu();
    LoadHall();
    manager = advActionsManager::GetInstance();
    EXPECT_TRUE(Action("Drawer")->GetExecuted());
    EXPECT_FALSE(Find<ClickableObject>("Hall/Drawer")->IsEnabled());
    EXPECT_FALSE(Find("Hall/Closed")->IsActiveSelf());
    // The door has not been used, which shows that the drawer's zone is off because of its flag
    // and not because all zones are.
    EXPECT_TRUE(Find<ClickableObject>("Hall/Door")->IsEnabled());
}

TEST_F(advActionMBTest, APassageLeadsOnAsOftenAsItIsTaken) {
    // Out moves to the Yard, so that scene has to exist before the passage is clicked.
    WriteScene("Yard", R"({"template": "Adventure/Location", "advMenuSelector": null, "with": {"Background": null}})");
    hands.Click({640, 40});
    InputInjection::MouseMove({1180, 360});
    Step(2);
    EXPECT_EQ(PlayerCursor::GetCursor()->Name(), "Forward");
    hands.Click({1180, 360});
    // The change of scene takes a number of frames, hence the wait of up to five seconds instead
    // of a fixed step count.
    EXPECT_TRUE(StepUntil([] { return bool(Find("Yard")); }, 5));
    EXPECT_THAT(log, ElementsAre("execute Out", "finish Out"));
    EXPECT_TRUE(Action("Out")->CanExecute()) << "a passage is never used up";
    EXPECT_TRUE(StepUntil([&] { return !Locked(); }, 5));
}

TEST_F(advActionMBTest, AZoneRunWhileAnEffectPlaysWaitsForItAndRunsOnlyIfItStillCan) {
    hands.Click(kDrawer);
    // Both calls arrive while the slide holds the lock, so neither adds to the log yet. After the
    // release the bell gets its turn and runs. The drawer's turn passes without a run, because its
    // once-only action is already executed.
    Zone("Bell")->Execute();
    Zone("Drawer")->Execute();
    EXPECT_THAT(log, ElementsAre("execute Drawer"));
    StepUntil([&] { return !Locked(); }, 2);
    EXPECT_THAT(log, ElementsAre("execute Drawer", "finish Drawer", "execute Bell", "finish Bell"))
        << "the drawer, once only, is not run twice";
}

TEST_F(advActionMBTest, TheRightItemOpensTheDoorAndAWrongOneOnlyGetsAHint) {
    // The key is refused while the drawer is shut; the coin never fits.
    Carry(kKey, kDoor);
    EXPECT_EQ(Hint(), "Panels/ID_Adventure_Wrong_click_0");
    StepSeconds(1);
    EXPECT_FALSE(Action("Door")->GetExecuted());
    hands.Click(kDrawer);
    StepSeconds(0.7);

    // Tapped without the key, the door says what it wants.
    InputInjection::MouseMove(kDoor);
    Step(2);
    EXPECT_EQ(PlayerCursor::GetCursor()->Name(), "ItemAction");
    // This tap must leave no trace in the log: without the key the door just shows the hint set on
    // its zone.
    hands.Click(kDoor);
    EXPECT_EQ(Hint(), "Tutorial/ID_Look");
    EXPECT_THAT(log, ElementsAre("execute Drawer", "finish Drawer"));

    // The hints go round in threes, and the refused key above has already used "_0". The four coin
    // drops therefore get "_1", "_2", "_0" and "_1", which also covers the step back to the start.
    for (const char* variant : {"_1", "_2", "_0", "_1"}) {
        Carry(kCoin, kDoor);
        EXPECT_EQ(Hint(), std::string("Panels/ID_Adventure_Wrong_click") + variant) << "one wrong drop, one hint";
        StepSeconds(1);
    }
    EXPECT_FALSE(Action("Door")->GetExecuted());

    // The same drop was refused at the beginning; what has changed is that the drawer, on which
    // the door depends, has now run.
    Carry(kKey, kDoor);
    EXPECT_TRUE(Action("Door")->GetExecuted());
    // The action remembers the item it was opened with, and the item object itself stays active.
    EXPECT_EQ(Action("Door")->UsedItem, Find<advInventoryItemVisual>("Hall/Key")->InventoryItem);
    EXPECT_TRUE(Find("Hall/Key")->IsActiveSelf()) << "the key goes back to the strip once the door has opened";
    StepSeconds(1);
    EXPECT_FALSE(Locked());
}

TEST_F(advActionMBTest, AKeyTakenByATapStaysInHandWhileAnotherZoneOfItsGroupStillWantsIt) {
    // The Yard is loaded beside the hall, not in its place. Its gate wants the same key as the
    // door, which gives the key a second taker after the door has opened.
    LoadScene(R"({"children": {
        "Camera": {"position": [640, 360, -10], "Camera": {}},
        "Gate": {"template": "Adventure/Zone", "position": [1100, 600], "with": {"Action": "Actions#Gate"},
                 "DropZone": {}}}})",
              "Yard");
    Step();
    const Ref<DragableObject> key = Find<DragableObject>("Hall/Key");
    // Run directly, without a click, because the drawer matters here only as the door's
    // dependency; the wait lets its slide end and the lock go.
    Action("Drawer")->OnExecuted();
    StepSeconds(0.7);

    hands.Click(kKey);
    // An assertion, since the taps that follow mean nothing unless the key was really taken in
    // hand by the click.
    ASSERT_TRUE(key->IsClickClick());
    hands.Click(kDoor);
    EXPECT_TRUE(Action("Door")->GetExecuted());
    EXPECT_TRUE(key->DragContinue) << "the gate still wants the key";
    EXPECT_EQ(key->Owner().LocalScale(), Vec3(1)) << "shown again once the door has opened";

    // The tap is repeated with a single difference that matters, the group of the gate. For that
    // the once-only door is set back to not executed, and the drag flag is cleared so that it does
    // not carry over from the first half.
    Find<advActionMB>("Yard/Gate")->Group = 1;
    Action("Door")->SetExecuted(false);
    key->DragContinue = false;
    hands.Click(kDoor);
    EXPECT_TRUE(Action("Door")->GetExecuted());
    EXPECT_FALSE(key->DragContinue) << "the gate is of another group";
}

TEST_F(advActionMBTest, ADragThatStartsOnAListedZoneTapsIt) {
    const Ref<RH3::ExecuteActionsByDrag> rope = Find("Hall")->AddComponent<RH3::ExecuteActionsByDrag>();
    // The swipe runs from (640, 600) to (760, 600), so it begins on the bell and never comes near
    // the drawer at (300, 400). The bell could run repeatedly, so its single pair of entries shows
    // that one drag counts as one tap.
    rope->Actions = {Find<ClickableObject>("Hall/Bell"), Find<ClickableObject>("Hall/Drawer")};
    hands.Swipe({kBell, kBell + Vec2(40, 0), kBell + Vec2(120, 0)});
    EXPECT_THAT(log, ElementsAre("execute Bell", "finish Bell"));
}

TEST_F(advActionMBTest, AnAcceptedItemWhoseZoneThenRunsNothingComesBack) {
    // A replay keeps its progress apart, so the drawer is opened inside it.
    Zone("Door")->bDisableInSingleLevelMode = true;
    game->SetIsSingleLevelMode(true);
    Action("Drawer")->OnExecuted();
    StepSeconds(0.7);
    Carry(kKey, kDoor);
    EXPECT_FALSE(Action("Door")->GetExecuted());
    // UsedItem is set at the drop, before the zone decides whether to run, so it can be set for an
    // action that was not executed.
    EXPECT_EQ(Action("Door")->UsedItem, Find<advInventoryItemVisual>("Hall/Key")->InventoryItem) << "it was taken";
    EXPECT_TRUE(Find("Hall/Key")->IsActiveSelf());
    // The zone must not keep hold of the key, or a later run would still find it there.
    EXPECT_FALSE(Zone("Door")->dropItem);
    game->SetIsSingleLevelMode(false);
}

TEST_F(advActionMBTest, AZoneRunsByItselfOnceItsActionCanAndLetsGoOfTheGame) {
    // Chime depends on Bell and has automatic execution set both on the action and on its zone, so
    // no one has to call it.
    LoadScene(R"({"children": {"Chime": {"advActionMB": {"Action": "Actions#Chime", "AutoExecute": true}}}})",
              "Belfry");
    Step(2);
    EXPECT_TRUE(log.empty()) << "the chime waits for the bell";
    Zone("Bell")->Execute();
    // The bell has no effect bound to it and finishes inside Execute(). The chime is not in the
    // log yet, but the lock is already held for it, so nothing can slip in between before the next
    // frame.
    EXPECT_THAT(log, ElementsAre("execute Bell", "finish Bell"));
    EXPECT_TRUE(game->IsGameplayLocked()) << "the chime runs at the end of the frame";
    Step();
    EXPECT_THAT(log, ElementsAre("execute Bell", "finish Bell", "execute Chime", "finish Chime"));
    EXPECT_FALSE(Locked());
}

TEST_F(advActionMBTest, ZonesThatKeepStartingEachOtherByThemselvesAreStoppedAndReported) {
    // Tick and Tock have no dependencies and are not limited to one run, so nothing in their data
    // would ever stop them. Each may run once; after that the repeat is reported, and the lock has
    // to be free again.
    ExpectError("runs by itself again in a loop");
    LoadScene(R"({"children": {
        "Tick": {"advActionMB": {"Action": "Actions#Tick", "AutoExecute": true}},
        "Tock": {"advActionMB": {"Action": "Actions#Tock", "AutoExecute": true}}}})",
              "Clock");
    Step(3);
    EXPECT_THAT(log, ElementsAre("execute Tick", "finish Tick", "execute Tock", "finish Tock"));
    EXPECT_FALSE(Locked());
}

TEST_F(advActionMBTest, LoopsOfFollowUpsAndOfDependenciesAreReportedAndEnd) {
    // Ping runs Pong, and Pong's follow-up would run Ping again. The error names Pong as the
    // action where the loop closes, and both still finish exactly once.
    ExpectError("ExecuteActions loops back to Ping; Name: Pong");
    Action("Ping")->OnExecuted();
    EXPECT_THAT(log, ElementsAre("execute Ping", "finish Ping", "execute Pong", "finish Pong"));

    // Each waits for the other not to have run: the walk visits each once, and the first to run shuts the other out.
    EXPECT_TRUE(Zone("Left")->DependencyCanExecute());
    // Running Left sets its flag, and that makes Right's negative dependency false. Had both run,
    // each would have broken the other's condition.
    Zone("Left")->DependencyExecute();
    EXPECT_TRUE(Action("Left")->GetExecuted());
    EXPECT_FALSE(Action("Right")->GetExecuted());
    EXPECT_FALSE(Locked());
}

TEST_F(advActionMBTest, ActionsAreEqualByTheirTextsNotBySumsOfHashes) {
    // One action is named Hall in the scene Yard, the other Yard in the scene Hall. The same two
    // texts give the same hash in either order, so an equal hash must not be taken as proof of
    // equality.
    const Ref<advAction> hallInYard = manager->GetAction("Yard", "Hall");
    const Ref<advAction> yardInHall = Action("Yard");
    EXPECT_EQ(hallInYard->GetHashCode(), yardInHall->GetHashCode());
    EXPECT_FALSE(SameAction(hallInYard, yardInHall));
    // Without a location the manager finds the action by its name alone, and here that is the same
    // one.
    EXPECT_TRUE(SameAction(yardInHall, manager->GetAction("Yard")));
    EXPECT_FALSE(SameAction(nullptr, yardInHall));
}

} // namespace

namespace {

/// Effects that cannot play, and one cut off while it plays.
class advActionEffectTest : public advActionMBTest {};

TEST_F(advActionEffectTest, AnEffectThatCannotPlayEndsAtOnce) {
    // Shake has no Animator and Glow has no effect component beside it, which gives one error
    // each. Fade is complete, but a switched-off ancestor two levels up keeps it from playing.
    ExpectError("advActionAnimation: Не удалось найти компонент Animator");
    ExpectError("advActionEffect: Требуется компонент с эффектом");
    LoadScene(R"({"children": {
        "Shake": {"advActionAnimation": {"Action": "Actions#Bell"}},
        "Glow": {"advActionEffect": {"Action": "Actions#Bell"}},
        "Far": {"children": {"Near": {"children": {
            "Fade": {"advActionEffect": {"Action": "Actions#Bell"}, "advEffect_Fade": {}}}}}}}})",
              "Effects");
    Step();
    // Out of sight with all its room, though its own parent is still switched on.
    Find("Effects/Far")->SetActive(false);
    // All three effects listen to the bell. If one of them had registered as playing, the finish
    // entry would be held back and the game would stay locked.
    hands.Click(kBell);
    EXPECT_THAT(log, ElementsAre("execute Bell", "finish Bell"));
    EXPECT_FALSE(Locked());
    EXPECT_FALSE(Find<advActionAnimation>("Effects/Shake")->EffectStarted);
    EXPECT_FALSE(Find<advActionEffect>("Effects/Glow")->EffectStarted);
    EXPECT_FALSE(Find<advActionEffect>("Effects/Far/Near/Fade")->EffectStarted);
}

TEST_F(advActionEffectTest, APausingEffectWhoseObjectIsHiddenWhilePlayingLetsGoOfEverything) {
    hands.Click(kDrawer);
    EXPECT_TRUE(Locked());
    ExpectError("effest was started, but not completed, gameobject name = Slide!");
    // No frame is stepped after this, so the finish entry and the unlocking have to come from
    // within the call that hides the object.
    Find("Hall/Drawer/Slide")->SetActive(false);
    EXPECT_THAT(log, ElementsAre("execute Drawer", "finish Drawer"));
    EXPECT_FALSE(Locked());
    // A further click goes through to the bell, which shows that input works again and not just
    // that the flags are clear.
    hands.Click(kBell);
    EXPECT_THAT(log, ElementsAre("execute Drawer", "finish Drawer", "execute Bell", "finish Bell"));
}

TEST_F(advActionEffectTest, ALevelUnloadedWhileItsEffectPlaysLeavesNoLock) {
    hands.Click(kDrawer);
    EXPECT_TRUE(Locked());
    AllowErrors("effest was started, but not completed");
    // The fade still has most of its half second to go when the level is destroyed. The action
    // must finish all the same, or the lock would outlive the object that was to release it.
    Destroy(Find("Hall"));
    Step(2);
    EXPECT_FALSE(Locked());
    EXPECT_THAT(log, ElementsAre("execute Drawer", "finish Drawer"));
}

TEST_F(advActionEffectTest, ASwitchPlaysTheEffectOfItsNewStateAndFinishesWithIt) {
    LoadScene(R"({"children": {"Lamp": {"children": {
        "On": {"advActionEffect": {"SwitchCheck": "On", "PauseGameplay": false},
               "advEffect_Fade": {"FadeTime": 0.2}, "SpriteRenderer": {}},
        "Off": {"advActionEffect": {"SwitchCheck": "Off", "PauseGameplay": false},
                "advEffect_Fade": {"FadeTime": 0.2, "StartColor": [1, 1, 1, 1], "EndColor": [0, 0, 0, 0]},
                "SpriteRenderer": {}}}}}})",
              "Lamps");
    Step();
    const Ref<advActionEffect> on = Find<advActionEffect>("Lamps/Lamp/On");
    const Ref<advActionEffect> off = Find<advActionEffect>("Lamps/Lamp/Off");
    // The scene text names no action for these two effects, so both are bound to the lamp here,
    // before its first run. SwitchCheck then decides which of them answers.
    on->Action = Action("Lamp");
    off->Action = Action("Lamp");

    // The first run switches the lamp on and plays the On effect. The second switches it off and
    // plays the other one, which fades from opaque to clear, so the alpha values at the end are 1
    // and 0.
    Action("Lamp")->OnExecuted();
    EXPECT_TRUE(on->EffectStarted);
    EXPECT_FALSE(off->EffectStarted);
    EXPECT_THAT(log, ElementsAre("execute Lamp"));
    EXPECT_FALSE(Locked()) << "these effects do not pause the game";
    // Twice the fade time of 0.2 seconds, so the effect has surely ended.
    StepSeconds(0.4);
    EXPECT_THAT(log, ElementsAre("execute Lamp", "finish Lamp"));
    EXPECT_FLOAT_EQ(Find<SpriteRenderer>("Lamps/Lamp/On")->Color().a, 1);

    Action("Lamp")->OnExecuted();
    EXPECT_FALSE(on->EffectStarted);
    EXPECT_TRUE(off->EffectStarted);
    StepSeconds(0.4);
    EXPECT_THAT(log, ElementsAre("execute Lamp", "finish Lamp", "execute Lamp", "finish Lamp"));
    EXPECT_FLOAT_EQ(Find<SpriteRenderer>("Lamps/Lamp/Off")->Color().a, 0);
}

TEST_F(advActionEffectTest, AWonOrSkippedMinigameRunsItsZonesOnce) {
    // The door stands before the drawer in the list of actions, so its dependency has not run when
    // its turn comes. It is refused with this error, and the list still goes on to the drawer.
    ExpectError("Action cann't be executed: Door");
    // A selector without a menu: this room has no HUD to switch.
    LoadScene(R"({"MinigameObserver": {"Difficulties": [{}], "MinigameAction": "Bell"}, "MinigameMenuSelector": {},
        "ExecuteActionsOnMinigameWin": {"Actions": ["Door", "Drawer"]}, "children": {
        "Bell": {"advActionMB": {"Action": "Actions#Bell", "ManualExecute": true}},
        "Drawer": {"advActionMB": {"Action": "Actions#Drawer", "ManualExecute": true}},
        "Door": {"advActionMB": {"Action": "Actions#Door", "ManualExecute": true}}}})",
              "Puzzle");
    Step();
    const Ref<Minigames::MinigameObserver> observer = Find<Minigames::MinigameObserver>("Puzzle");
    observer->Win();
    // The drawer has no finish entry yet, because the slide in the hall, which is still loaded,
    // plays for it.
    EXPECT_THAT(log, ElementsAre("execute Bell", "finish Bell", "execute Drawer"));
    StepSeconds(0.7);
    // The bell may run any number of times by its own settings. That it is logged once after two
    // wins and a skip shows that the observer itself runs its zones a single time.
    observer->Win();
    observer->Skip();
    EXPECT_THAT(log, ElementsAre("execute Bell", "finish Bell", "execute Drawer", "finish Drawer"));
}

} // namespace
