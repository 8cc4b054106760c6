/*
 * Drives a hidden-object scene of two action-driven stages from its first click to its exit,
 * checking the saved stage index, the gameplay lock and the exit action. `Pantry` builds the scene
 * as JSON, and the `ActionStage` fixture loads it and keeps the observer, through which the tests
 * reach the running stage. Progress lives in the profile, so a test can relaunch with
 * `Start(true)` and call `Open` again to see what a later visit does. `StageClock` reuses the same
 * scene to follow the stage's timer through pauses, relaunches and the temporary profile of a
 * replay.
 */
#include "HOFixture.h"

#include "AdvEngine/AdventureEngine/Actions/advActionMB.h"
#include "AdvEngine/AdventureEngine/HO/advHOCheatController.h"
#include "AdvEngine/Minigames/AHO/advAHOController.h"
#include "AdvEngine/VXEngine/Application/vxApplication.h"
#include "AdvEngine/VXEngine/Cheats/CheatsManager.h"
#include "AdvEngine/VXEngine/TimeCounter/TimeCounter.h"
#include "Engine/Scenes/Scenes.h"

#include <fmt/format.h>

using namespace Adv;

namespace {

// These points repeat the positions of Lamp, Candle and Register in the JSON below. Their
// colliders are 100 by 100, so a zone moved by more than 50 units there is missed by its click
// unless the constant moves too.
constexpr Vec2 kLamp{300, 300};
constexpr Vec2 kCandle{700, 300};
constexpr Vec2 kRegister{1000, 300};

/// The pantry with two action-driven stages: light the lamp, then the candle, then take the register; the second
/// stage is done by its own done-action alone.
std::string Pantry(std::string_view observerFields = "") {
    // Braces are doubled because `fmt::format` reads single ones as placeholders. The one real
    // placeholder follows `"../Leave"` inside the observer's object, so `observerFields` has to
    // begin with a comma when it isn't empty.
    return fmt::format(R"({{"RootObject": {{}}, "children": {{
        "Camera": {{"position": [640, 360, -10], "Camera": {{"Size": 360}}}},
        "Observer": {{"advHOObserver": {{"stages": [{{"controller": "../Lights", "HOAction": "../Done"}},
                                                  {{"controller": "../Second", "HOAction": "../Done2"}}],
                                       "HOFinishAction": "../Leave"{}}},
                     "advHOCheatController": {{"enabled": false}}}},
        "Done": {{"advActionMB": {{"Action": "Actions#Done", "ManualExecute": true}}}},
        "Done2": {{"advActionMB": {{"Action": "Actions#Done2", "ManualExecute": true}}}},
        "Leave": {{"advActionMB": {{"Action": "Actions#Leave", "ManualExecute": true}}}},
        "Lights": {{"advAHOController": {{"LastActionInSequenceName": "Register", "AHOLabel": "Task"}}, "children": {{
            "Task": {{}},
            "Lamp": {{"position": [300, 300], "advActionMB": {{"Action": "Actions#Lamp"}}, "ClickableObject": {{}},
                     "BoxCollider2D": {{"Size": [100, 100]}}}},
            "Candle": {{"position": [700, 300], "advActionMB": {{"Action": "Actions#Candle"}}, "ClickableObject": {{}},
                       "BoxCollider2D": {{"Size": [100, 100]}}}},
            "Register": {{"position": [1000, 300], "advActionMB": {{"Action": "Actions#Register"}},
                         "ClickableObject": {{}}, "BoxCollider2D": {{"Size": [100, 100]}}}}}}}},
        "Second": {{"advAHOController": {{"LastActionInSequenceName": "Pantry_Done2"}}}}}}}})",
                       observerFields);
}

class ActionStage : public HOFixture {
protected:
    void Open(std::string_view observerFields = "") {
        // The name given here is the root of the paths used by `Find` and the scene key of the
        // profile checks. `observer` is looked up again on each call, so after a relaunch it
        // refers to the new scene's object.
        LoadScene(Pantry(observerFields), "Sisters_Pantry");
        observer = Find<advHOObserver>("Sisters_Pantry/Observer");
        Step(3);
    }

    Ref<Minigames::advAHOController> Stage(std::string_view name) const {
        return Find<Minigames::advAHOController>(fmt::format("Sisters_Pantry/{}", name));
    }

    Ref<advHOObserver> observer;
};

TEST_F(ActionStage, TheLastActionOfTheChainFinishesTheStageAndTheNextVisitPlaysTheNext) {
    Open();
    const Ref<Minigames::advAHOController> lights = Stage("Lights");
    ASSERT_EQ(observer->CurrentGame(), lights);
    EXPECT_EQ(lights->State(), HOState::Started);
    EXPECT_FALSE(Stage("Second")->Owner().IsActiveSelf()) << "only the running stage is active";
    EXPECT_TRUE(Find("Sisters_Pantry/Lights/Task") == nullptr) << "the task label went to the HUD's list";
    EXPECT_TRUE(Engine::Scenes::FindWithTag("HOLabelsParent")->FindChild("Task"));

    input.Click(kLamp);
    input.Click(kCandle);
    // Two of the three actions are done, but the stage ends on the one named by
    // `LastActionInSequenceName`, which is Register.
    EXPECT_EQ(lights->State(), HOState::Started);
    input.Click(kRegister);
    EXPECT_EQ(lights->State(), HOState::Finished);
    EXPECT_TRUE(Executed("Pantry_Done"));
    // The saved number is the index of the next stage to play: 1 after Lights, 2 after Second.
    // With two stages, 2 means there is none left.
    EXPECT_EQ(SavedStage(), 1);
    // The stage's state and its done-action are settled right at the click, while the exit action
    // and the release of the gameplay lock come later, so they are checked after this wait.
    StepSeconds(1.5);
    EXPECT_TRUE(Executed("Pantry_Leave"));
    EXPECT_EQ(finishes, 1);
    EXPECT_FALSE(game->IsGameplayLocked());

    // Back in the pantry after a quit: the second stage runs.
    Start(/*relaunch=*/true);
    Open();
    EXPECT_EQ(observer->CurrentGame(), Stage("Second"));
    EXPECT_FALSE(Stage("Lights")->Owner().IsActiveSelf());
    // Second has nothing to click. Its last action is Pantry_Done2, which is also its `HOAction`,
    // so reporting that action as executed is enough to finish the stage.
    Action("Pantry_Done2")->OnExecuted();
    StepSeconds(1.5);
    EXPECT_EQ(SavedStage(), 2);
    EXPECT_EQ(finishes, 1);

    // With every stage done, the scene moves on at once and starts nothing.
    Start(/*relaunch=*/true);
    Open();
    EXPECT_FALSE(observer->CurrentGame());
    EXPECT_EQ(finishes, 1);
    EXPECT_FALSE(Stage("Lights")->Owner().IsActiveSelf());
    EXPECT_FALSE(Stage("Second")->Owner().IsActiveSelf());
}

TEST_F(ActionStage, ASkipFinishesOnceAndASecondFinishDoesNothing) {
    Open();
    ASSERT_TRUE(observer->IsSkipAvailable());
    // Three requests to finish arrive before any time passes: two skips and a direct call. They
    // must add up to one finish, or the scene would be left more than once.
    observer->Skip();
    observer->Skip();
    observer->OnHOFinish();
    StepSeconds(1.5);
    EXPECT_EQ(finishes, 1);
    EXPECT_TRUE(Executed("Pantry_Done"));
    EXPECT_FALSE(observer->IsSkipAvailable());
}

TEST_F(ActionStage, ASceneLeftDuringTheFinishLeavesTheGameUnlocked) {
    Open();
    input.Click(kLamp);
    input.Click(kCandle);
    input.Click(kRegister);
    // Confirms that the finish is still running when the scene is destroyed. Without this the test
    // could pass on a finish that had already ended and released its lock.
    ASSERT_TRUE(observer->bFinishCoroutine);
    EXPECT_TRUE(game->IsGameplayLocked());
    Engine::DestroyNow(Find("Sisters_Pantry"));
    Step();
    EXPECT_FALSE(game->IsGameplayLocked());
    EXPECT_EQ(finishes, 0) << "the move-on went with the scene";
}

TEST_F(ActionStage, AHintChainPointsAtItsLastStepOnceItsFirstStepsAreTaken) {
    Open();
    const Ref<Minigames::advAHOController> lights = Stage("Lights");
    std::vector<std::string> targets;
    advHOControllerBase::OnHintBroadcast.Add(Callback<Ref<SceneObject>, Ref<SceneObject>, bool>(
        [&](Ref<SceneObject> item, Ref<SceneObject>, bool) { targets.push_back(item->Name()); }));
    EXPECT_FALSE(lights->Hint()) << "the stage itself has nothing to point at";
    EXPECT_TRUE(lights->HintUsed());

    // Traced: after Lamp the chain still holds Candle and Register, so nothing is broadcast. After
    // Candle just Register is left, so it is broadcast as the target and the chain empties.
    lights->ShowHint({"Lamp", "Candle", "Register"});
    input.Click(kLamp);
    EXPECT_TRUE(targets.empty());
    input.Click(kCandle);
    EXPECT_EQ(targets, std::vector<std::string>{"Register"});
    EXPECT_TRUE(lights->ActionsToHint.empty());

    // Out of order, the chain is dropped.
    lights->ShowHint({"Lamp", "Register"});
    // The chain expects Lamp first, so this click breaks it. The count of targets stays at 1, from
    // the first chain, which shows that a dropped chain broadcasts nothing.
    input.Click(kRegister);
    EXPECT_TRUE(lights->ActionsToHint.empty());
    EXPECT_EQ(targets.size(), 1u);
}

TEST_F(ActionStage, TheCheatsRightClickInAStageWithoutACheatOnlyLogs) {
    Open();
    const Ref<advHOCheatController> cheat = Find<advHOCheatController>("Sisters_Pantry/Observer");
    // The component is disabled in the JSON, so its enabled state here follows the debug cheat: on
    // with it, and off again at the end of the test.
    EXPECT_FALSE(cheat->IsEnabled());
    VX::CheatsManager::Instance()->SetCheatOn(VX::CheatsManager::DebugCheat, true);
    EXPECT_TRUE(cheat->IsEnabled());
    // The point lies clear of the three zones, which span y from 250 to 350, so the click can't
    // run a stage action by accident.
    input.Click({640, 600}, /*button=*/1);
    EXPECT_EQ(CountLogged("this stage has no cheat"), 1);
    EXPECT_EQ(Stage("Lights")->State(), HOState::Started);
    VX::CheatsManager::Instance()->SetCheatOn(VX::CheatsManager::DebugCheat, false);
    EXPECT_FALSE(cheat->IsEnabled());
}

TEST_F(ActionStage, AStageWhoseDoneActionCannotRunMovesOnAndIsPlayedAllTheSame) {
    // Marked before `Open`, so the observer meets an already executed done-action when it starts
    // the stage. The finish is then counted within the few frames of `Open`, with no extra wait.
    Action("Pantry_Done")->SetExecuted(true);
    Open();
    EXPECT_EQ(finishes, 1);
    EXPECT_TRUE(Executed("Pantry_Leave"));
    EXPECT_EQ(Stage("Lights")->State(), HOState::Started);
}

TEST_F(ActionStage, TheStageIsKeptWhereTheSceneSaysSo) {
    // The leading comma continues the observer's fields. Both halves are checked below: the index
    // is stored under the named scene, and nothing is stored under the scene being played.
    Open(R"(, "ProfileSceneName": "Sisters_House")");
    Action("Pantry_Done")->OnExecuted();
    EXPECT_EQ(VX::Profile::LoadLocalVar<int>("_HO_Stage_", "Sisters_House"), 1);
    EXPECT_FALSE(VX::Profile::IsLocalVarExist("_HO_Stage_", "Sisters_Pantry"));
}

TEST_F(ActionStage, AReplayPlaysItsStageAndDoesNotLeave) {
    // A zero-based index, so 1 selects Second even though the profile has no finished stage. It is
    // set before `Open` because the observer picks its stage while the scene starts.
    advHOObserver::StageInSingleMode = 1;
    game->SetIsSingleLevelMode(true);
    Open();
    EXPECT_EQ(observer->CurrentGame(), Stage("Second"));
    Action("Pantry_Done2")->OnExecuted();
    StepSeconds(1.5);
    EXPECT_EQ(finishes, 1);
    EXPECT_FALSE(Executed("Pantry_Leave"));
    // Single-level mode is switched back off once the checks that depend on it are done.
    game->SetIsSingleLevelMode(false);
}

/// The stage's clock: seconds of play, counted only while the game can be played, kept across visits and not
/// overwritten by a replay.
class StageClock : public ActionStage {
protected:
    Ref<VX::TimeCounter> Clock() const { return Stage("Lights")->GetTimer(); }
    float Saved() const { return VX::Profile::LoadLocalVar<float>("Lights_TimeCounter_", "Sisters_Pantry"); }
};

TEST_F(StageClock, CountsOnlyWhileFocusedUnpausedAndItsLevelNotPaused) {
    Open();
    const Ref<VX::TimeCounter> clock = Clock();
    ASSERT_TRUE(clock);
    const Ref<VX::RootObject> level = Find<VX::RootObject>("Sisters_Pantry");
    StepSeconds(1);
    const float counted = clock->GetTime();
    EXPECT_NEAR(counted, 1.0f, 0.2f);

    // Focus returns while the pause is still on, so the two conditions must be tracked separately.
    // If they shared one flag, regaining focus would restart the clock.
    VX::vxApplication::OnGameFocused.Raise(false);
    VX::vxApplication::OnGamePaused.Raise(true);
    VX::vxApplication::OnGameFocused.Raise(true);
    StepSeconds(1);
    EXPECT_NEAR(clock->GetTime(), counted, 0.01f) << "still paused, though focused again";
    // The level is paused before the game is unpaused, leaving no gap in which the clock could run
    // between the two.
    VX::GameManager::OnLevelPaused.Raise(level, true);
    VX::vxApplication::OnGamePaused.Raise(false);
    StepSeconds(1);
    EXPECT_NEAR(clock->GetTime(), counted, 0.01f) << "its level is still paused";
    VX::GameManager::OnLevelPaused.Raise(level, false);
    // At half scale a clock fed by scaled time would gain 0.5 in this second, well outside the 0.1
    // tolerance around the expected 1.0.
    Engine::Time::SetScale(0.5f);
    StepSeconds(1);
    Engine::Time::SetScale(1);
    EXPECT_NEAR(clock->GetTime(), counted + 1.0f, 0.1f) << "real seconds, whatever the time scale";

    // The seconds add up over visits.
    const float before = clock->GetTime();
    Start(/*relaunch=*/true);
    // Read before the scene is opened again, so the value comes from the profile and not from a
    // running clock. About 2 seconds were counted, and the next visit brings that to about 3.
    EXPECT_NEAR(Saved(), before, 0.1f);
    Open();
    StepSeconds(1);
    EXPECT_NEAR(Clock()->GetTime(), before + 1.0f, 0.15f);
}

TEST_F(StageClock, AReplaysSecondsDoNotReachTheRealProfile) {
    Open();
    StepSeconds(1);
    Start(/*relaunch=*/true);
    // The real value is taken before temporary mode goes on. Afterwards the same read would be
    // made in that mode.
    const float real = Saved();
    VX::Profile::SetTempProfileMode(true);
    Open();
    StepSeconds(2);
    // The replay ends: the temporary data goes off before the scene is unloaded.
    VX::Profile::SetTempProfileMode(false);
    // Unloading after the mode is off is the risky order: a save made now would go to the real
    // profile, and the replay's 2 extra seconds would show in the comparison.
    Engine::DestroyNow(Find("Sisters_Pantry"));
    Step();
    EXPECT_FLOAT_EQ(Saved(), real);
}

} // namespace
