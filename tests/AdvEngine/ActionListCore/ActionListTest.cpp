/*
 * Tests action lists from a tap on a zone down to the single step: scene moves and close-ups,
 * nested and delayed lists, faulty steps, jumps between steps, and the shared runtime list. The
 * fixture writes a small game of three scenes and starts it; tests then go to a scene, tap zones
 * and step frames until a state is reached. Other tests load a scene of their own or build steps
 * directly. Expected errors are announced before the code that raises them.
 */
#include "../VXEngine/Application/GameManagerFixture.h"

#include "AdvEngine/ActionListCore/ActionListAsset.h"
#include "AdvEngine/ActionListCore/ActionListManager.h"
#include "AdvEngine/ActionListCore/RuntimeActionList.h"
#include "AdvEngine/ActionListCore/Steps/ActionTemplate.h"
#include "AdvEngine/ActionListCore/advInteraction.h"
#include "AdvEngine/AdventureEngine/Actions/AdvGame.h"
#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionMB.h"
#include "AdvEngine/AdventureEngine/Actions/advActionsManager.h"
#include "AdvEngine/VXEngine/Input/GestureManager.h"
#include "AdvEngine/VXEngine/Input/TouchManager.h"
#include "AdvEngine/VXEngine/Input/vxInputManager.h"
#include "Engine/Content/Resources.h"
#include "support/InputDriver.h"

using namespace Adv;

namespace {

/// A hall with a door to the cellar, a desk that opens as a close-up, and a bell that moves nowhere.
class ActionListTest : public GameManagerFixture {
protected:
    // The resources are written in the constructor, so they exist by the time SetUp starts the
    // game.
    ActionListTest() {
        WriteResource("SingletonsList.json", R"({"$type": "SingletonsList",
                                                 "Singletons": ["VX.GameManager", "Adv.ActionListManager"]})");
        WriteResource("References.json", R"({"$type": "Adv.References", "AdvActionsManager": "Actions",
                                             "AdvCursorsManager": "Input/Cursors",
                                             "AdvInventoryManager": "InventoryItems/Inventory"})");
        // The actions decide what a tap leads to: Door names another scene, Desk names a close-up
        // through its zoom flags, and Bell has no target scene, which the error test relies on.
        WriteResource("Actions.json", R"({"$type": "Adv.advActionsManager", "SerializedActions": [
            {"$type": "Adv.advAction", "$name": "Door", "_name": "Door", "_sceneName": "Hall",
             "_moveToSceneName": "Cellar", "_bOnce": false, "_bImportant": false},
            {"$type": "Adv.advAction", "$name": "Desk", "_name": "Desk", "_sceneName": "Hall",
             "_moveToSceneName": "Hall_Desk", "_moveZoom": true, "_ZoomWindow": true, "_bOnce": false,
             "_bImportant": false},
            {"$type": "Adv.advAction", "$name": "Bell", "_name": "Bell", "_sceneName": "Hall"},
            {"$type": "Adv.advAction", "$name": "Back", "_name": "Back", "_sceneName": "Hall_Desk",
             "_bOnce": false, "_bImportant": false}]})");
        // The zones lie far enough apart that a tap on the centre of one does not touch another:
        // Bell, for example, covers x 590 to 690 and y 550 to 650.
        WriteScene("Hall", R"({"RootObject": {}, "children": {
            "Camera": {"position": [640, 360, -10], "Camera": {}},
            "Door": {"template": "Adventure/Exit", "position": [1100, 360], "with": {"Action": "Actions#Door"}},
            "Desk": {"template": "Adventure/Zone", "position": [400, 200], "with": {"Action": "Actions#Desk"},
                     "advInteraction": {"Action": ".", "actions": [
                         {"$type": "Adv.advActionMoveToDefault", "bZoom": true}]}},
            "Bell": {"template": "Adventure/Exit", "position": [640, 600], "with": {"Action": "Actions#Bell",
                                                                                 "Size": [100, 100]}}}})");
        // The close-up's camera clears nothing and has a Depth of 5, so it draws over the hall,
        // which stays loaded behind it. Back covers x 0 to 1280 and y 0 to 720.
        WriteScene("Hall_Desk", R"({"RootObject": {"IsZoomWindow": true}, "children": {
            "Camera": {"position": [640, 360, -10], "Camera": {"Depth": 5, "Clear": "Nothing"}},
            "Back": {"template": "Adventure/Zone", "position": [640, 360],
                     "with": {"Action": "Actions#Back", "Size": [1280, 720]},
                     "advInteraction": {"Action": ".", "actions": [{"$type": "Adv.advActionCloseZoom"}]}}}})");
        WriteScene("Cellar", R"({"RootObject": {}})");
    }

    void SetUp() override {
        Start();
        // The manager is one of the listed singletons, so it can be looked up only after Start.
        manager = ActionListManager::Find();
        GestureManager::Instance();
        vxInputManager::Instance();
        TouchManager::Instance();
    }

    bool IsCurrent(std::string_view name) { return game->GetCurrentLevelName() == name; }

    // Waits for the lock to end as well as for the name, so that the test's next tap does not fall
    // into the transition.
    void GoTo(const std::string& level) {
        game->StartLevel(level, /*bFader=*/true, false, false, /*bUnloadAllPanels=*/true, false, false);
        StepUntil([&] { return IsCurrent(level) && !game->IsGameplayLocked(); });
    }

    /// A tap on the zone, where its camera shows it.
    void Use(std::string_view zone) { hands.Click(Engine::Vec2(Find(zone)->Position())); }

    // The driver advances the game through this callback, so a click also steps frames.
    InputDriver hands{[this] { Step(); }};

    Ref<ActionListManager> manager;
};

TEST_F(ActionListTest, TheListManagerIsThereBeforeAnyZone) {
    ASSERT_TRUE(manager);
    EXPECT_EQ(manager->Owner().Tag(), "GameEngine");
    EXPECT_TRUE(manager->GetRuntimeActionList());
    GoTo("Hall");
    // A zone in a scene must use the manager that was there before it, not a second one.
    EXPECT_EQ(Find<advInteraction>("Hall/Door")->Manager(), manager);
}

TEST_F(ActionListTest, AZoneMovesToItsSceneAndOpensItsCloseUp) {
    GoTo("Hall");
    Use("Hall/Desk");
    StepUntil([&] { return IsCurrent("Hall_Desk"); });
    // A close-up is laid over its scene, so the hall remains loaded; the move through the door
    // further down unloads it.
    EXPECT_TRUE(ScenesLoader::IsSceneLoaded("Hall", true));
    EXPECT_FALSE(manager->IsListRunning(Find<advInteraction>("Hall/Desk")));

    // The close-up's way back closes it after its pause, and stops its list.
    Use("Hall_Desk/Back");
    // Three frames are fewer than the pause before closing: the close-up is still current, and its
    // running list blocks gameplay.
    Step(3);
    EXPECT_TRUE(IsCurrent("Hall_Desk"));
    EXPECT_TRUE(manager->IsGameplayBlocked());
    StepUntil([&] { return IsCurrent("Hall"); });
    EXPECT_FALSE(manager->IsGameplayBlocked());

    Use("Hall/Door");
    StepUntil([&] { return IsCurrent("Cellar") && !game->IsGameplayLocked(); });
    EXPECT_FALSE(ScenesLoader::IsSceneLoaded("Hall", true));
    // A finished list may leave an empty slot behind, so a null first entry counts as nothing
    // running.
    EXPECT_TRUE(manager->activeLists.empty() || !manager->activeLists.front());
}

// The move step has no scene to go to. It must report that and end its list, as a list left
// running would keep gameplay blocked.
TEST_F(ActionListTest, AZoneThatMovesNowhereSaysSoAndStops) {
    GoTo("Hall");
    ExpectError("advActionMoveToDefault.Run: interaction.Action.Action.MoveToSceneName = NULL");
    Use("Hall/Bell");
    Step(3);
    EXPECT_TRUE(IsCurrent("Hall"));
    EXPECT_FALSE(manager->IsListRunning(Find<advInteraction>("Hall/Bell")));
}

/// Lists made in code on one object: an inner list of instant steps, and an outer one that starts it and waits.
class ActionListRegistrationTest : public ActionListTest, public testing::WithParamInterface<bool> {};

// Runs once with an inner list that starts at once and once with a trigger delay of 0.2 seconds.
// Neither the inner list nor the outer one that waits for it may stay registered with the manager,
// or gameplay would remain blocked.
TEST_P(ActionListRegistrationTest, AListThatEndsAsItStartsIsNotLeftRunning) {
    const bool delayed = GetParam();
    LoadScene(R"({"RootObject": {}, "children": {
        "Inner": {"Cutscene": {"actions": [{"$type": "Adv.Action"}, {"$type": "Adv.Action"}]}},
        "Outer": {"Cutscene": {"actions": [
            {"$type": "Adv.ActionRunActionList", "actionList": "../Inner", "runFromStart": false}]}}}})");
    const Ref<Cutscene> inner = Find<Cutscene>("Test/Inner");
    const Ref<Cutscene> outer = Find<Cutscene>("Test/Outer");
    inner->triggerTime = delayed ? 0.2f : 0;

    if (delayed) {
        inner->Interact();
        // During the trigger delay the list has not started, so it is not registered yet. After
        // 0.5 seconds the delay is over and the instant steps are done.
        EXPECT_FALSE(manager->IsListRunning(inner));
        StepSeconds(0.5);
        EXPECT_FALSE(manager->IsListRunning(inner));
        EXPECT_FALSE(inner->IsRunning());
    }
    outer->Interact();
    // The outer list still counts as running right after its start, even when the inner one has no
    // delay.
    EXPECT_TRUE(manager->IsListRunning(outer));
    // One second leaves room for the inner list's 0.2 second delay, which applies again when the
    // outer list starts it.
    StepSeconds(1);
    EXPECT_FALSE(manager->IsListRunning(inner));
    EXPECT_FALSE(manager->IsListRunning(outer));
    EXPECT_FALSE(manager->IsGameplayBlocked());
}

INSTANTIATE_TEST_SUITE_P(Start, ActionListRegistrationTest, testing::Values(false, true));

TEST_F(ActionListTest, MisauthoredAndRetiredStepsSaySoAndTheListGoesOn) {
    const std::vector<std::pair<std::string, std::string>> steps{
        {"advActionShowTutorialPanel", "advActionShowTutorialPanel: TextID is not selected!"},
        {"advActionExecuteAction", "Use of advActionExecuteAction are deprecated. Use advAction.RemoveItems instead!"},
        {"advActionExecuteActionString",
         "Use of advActionExecuteActionString are deprecated. Use advAction.RemoveItems instead!"},
        {"advActionRemoveInventoryItem",
         "Use of advActionRemoveInventoryItem are deprecated. Use advAction.RemoveItems instead!"},
        {"advActionMoveToDefault", "advActionMoveToDefault.Run: interaction == null"}};
    // The move is taken out after the first run, so the others run twice.
    std::string list;
    for (const auto& [type, error] : steps) {
        // Braces are doubled because the text passes through fmt::format. Each entry ends in a
        // comma, since the waiting step "Last" always follows.
        list += fmt::format(R"({{"$type": "Adv.{}"}}, )", type);
        // The move fails in the first run only, the other four steps in both runs.
        ExpectError(error, type == "advActionMoveToDefault" ? 1 : 2);
    }
    LoadScene(fmt::format(R"({{"RootObject": {{}}, "children": {{"List": {{"Cutscene": {{"actions": [{}
        {{"$type": "Adv.ActionTemplate", "$name": "Last"}}]}}}}}}}})",
                          list));
    const Ref<Cutscene> cutscene = Find<Cutscene>("Test/List");
    cutscene->Interact();
    // All but the move go on to the wait at the end; the move stops the list.
    EXPECT_FALSE(cutscene->IsRunning());
    // The list holds six steps, the move at index 4 and "Last" at index 5, so end() - 2 is the
    // move.
    cutscene->actions.erase(cutscene->actions.end() - 2);
    cutscene->Interact();
    // With the move gone, the run gets as far as the waiting step, which keeps the list running
    // for a while.
    EXPECT_TRUE(cutscene->IsRunning());
    StepSeconds(0.5);
    EXPECT_FALSE(cutscene->IsRunning());
}

// End returns the index of the step to run next, or a negative code: -1 stops the list and -3
// stands for running a cutscene.
TEST_F(ActionListTest, ASkipGoesToItsStepWhenInTheListElseToItsNumber) {
    const std::vector<Ref<Action>> steps{CreateAsset<Action>(), CreateAsset<Action>(), CreateAsset<Action>()};
    const Ref<Action> elsewhere = CreateAsset<Action>();
    struct Case {
        Ref<Action> actual;
        int32_t number;
        int32_t next;
    };
    // The first case sets a step and a number that disagree: steps[2] wins over 1. A step outside
    // the list falls back to the number, and a number of -1 gives index 0.
    for (const Case& jump :
         {Case{steps[2], 1, 2}, Case{elsewhere, 1, 1}, Case{elsewhere, -1, 0}, Case{nullptr, -1, 0}}) {
        steps[0]->endAction = ResultAction::Skip;
        steps[0]->skipActionActual = jump.actual;
        steps[0]->skipAction = jump.number;
        EXPECT_EQ(steps[0]->End(steps), jump.next);
    }
    steps[0]->endAction = ResultAction::Stop;
    EXPECT_EQ(steps[0]->End(steps), -1);
    steps[0]->endAction = ResultAction::RunCutscene;
    EXPECT_EQ(steps[0]->End(steps), -3);
}

// Only the part before the first slash is dropped, so "a/b/c" becomes "b/c". A slash in first
// place leaves the name whole, as "/Root" shows.
TEST_F(ActionListTest, NamesDropTheirFolderAndCopiedStepsAreFreshAtTheOrigin) {
    for (const auto& [text, name] : std::vector<std::pair<std::string, std::string>>{
             {"Adv/Change Scene", "Change Scene"}, {"/Root", "/Root"}, {"Plain", "Plain"}, {"a/b/c", "b/c"}}) {
        EXPECT_EQ(AdvGame::GetName(text), name) << text;
    }
    const Ref<Action> step = CreateAsset<ActionTemplate>("Wait");
    step->nodeRect = {40, 50, 10, 10};
    step->defaultPauseTime = 2;
    // The null entry must be dropped by the duplication, which leaves one copy in the buffer.
    AdvGame::copiedActions() = {step, nullptr};
    AdvGame::DuplicateActionsBuffer();
    ASSERT_EQ(AdvGame::copiedActions().size(), 1u);
    const Ref<Action> copy = AdvGame::copiedActions().front();
    EXPECT_NE(copy, step);
    EXPECT_TRUE(copy.Is<ActionTemplate>());
    // The copy keeps its type and its settings, while its node rectangle is reset: x goes from 40
    // to 0 and the width from 10 to 300.
    EXPECT_EQ(copy->defaultPauseTime, 2);
    EXPECT_EQ(copy->nodeRect.x, 0);
    EXPECT_EQ(copy->nodeRect.width, 300);
}

// Both plays go through the same runtime list, which counts them in numRunning. Gameplay has to
// stay blocked until the count is back at 0, not just until the first play ends.
TEST_F(ActionListTest, TheRuntimeListEndsOnlyOnceEveryPlayHasEnded) {
    WriteResource("Lists/Wait.json",
                  R"({"$type": "Adv.ActionListAsset", "actions": [{"$type": "Adv.ActionTemplate"}]})");
    const Ref<ActionListAsset> asset = Resources::Load<ActionListAsset>("Lists/Wait");
    const Ref<RuntimeActionList> runtime = manager->GetRuntimeActionList();
    runtime->Play(asset);
    // The second play starts 0.1 seconds after the first, while the first is still waiting, so the
    // two overlap.
    StepSeconds(0.1);
    runtime->Play(asset);
    EXPECT_EQ(runtime->numRunning, 2);
    EXPECT_TRUE(manager->IsGameplayBlocked());
    // 0.35 seconds after the first play began, one of the two has ended and the list must still
    // report itself as running.
    StepSeconds(0.25);
    EXPECT_EQ(runtime->numRunning, 1);
    EXPECT_TRUE(runtime->IsRunning());
    // The two plays share the step, whose wait the second one toggled: it waits once more.
    StepSeconds(0.5);
    EXPECT_EQ(runtime->numRunning, 0);
    EXPECT_FALSE(runtime->IsRunning());
    EXPECT_FALSE(manager->IsGameplayBlocked());
}

} // namespace
