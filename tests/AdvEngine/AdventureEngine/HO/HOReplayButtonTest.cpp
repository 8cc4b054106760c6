/*
 * Checks the replay button of the bonus panel, first on the panel alone, with the completed mark
 * and a repeated press, then through a whole replay and back. A press sets
 * advHOObserver::StageInSingleMode and puts the game in single-level mode; the observer of the
 * loaded scene plays that stage, and its end brings the bonus scenes back. What the replay did
 * must not show in the profile afterwards.
 */
#include "HOFixture.h"

#include "AdvEngine/AdventureEngine/HO/HOReplayButton.h"
#include "AdvEngine/AdventureEngine/HO/advHOControllerBase.h"
#include "AdvEngine/VXEngine/Sequences/SequenceMB.h"

using namespace Adv;

namespace {

/// A slot of the bonus panel's replays with its button, for the pantry whose done-action is "Pantry_Done".
class HOReplay : public HOFixture {
protected:
    // Opens the panel and gives it two frames before handing out the button. A test may call it
    // again after destroying the scene, to see the panel built anew from the profile.
    Ref<HOReplayButton> Open() {
        LoadScene(R"({"RootObject": {"sceneType": "Interface"}, "children": {
            "Pantry": {"HOReplayPlace": {"HOCompletedMark": "Done"}, "children": {
                "Done": {},
                "Play": {"ButtonBase": {}, "HOReplayButton": {"HOSceneName": "Sisters_Pantry", "HOStage": 1,
                                                              "HOActionName": "Pantry_Done"}}}}}})",
                  "BonusMaterialsReplay");
        Step(2);
        return Find<HOReplayButton>("BonusMaterialsReplay/Pantry/Play");
    }
};

TEST_F(HOReplay, TheMarkShowsACompletedSceneAndASecondPressDoesNothing) {
    Ref<HOReplayButton> button = Open();
    EXPECT_FALSE(Find("BonusMaterialsReplay/Pantry/Done")->IsActiveSelf());
    // The variable's name is the button's HOActionName with "_Completed" added, and it is saved
    // under the name of the scene to replay.
    VX::Profile::SaveLocalVar("Pantry_Done_Completed", true, "Sisters_Pantry");
    // The old panel has to go first, as the lookups by path below must meet the new one.
    Engine::DestroyNow(Find("BonusMaterialsReplay"));
    button = Open();
    EXPECT_TRUE(Find("BonusMaterialsReplay/Pantry/Done")->IsActiveSelf());

    button->OnButtonClick();
    EXPECT_EQ(*advHOObserver::StageInSingleMode, 1);
    EXPECT_TRUE(game->IsSingleLevelMode()) << "the replay runs its scene alone";
    // The number of running sequences is the measure: a second press that started another replay
    // would raise it.
    const size_t runners = VX::SequenceMB::ActiveSequences().size();
    button->OnButtonClick();
    EXPECT_EQ(VX::SequenceMB::ActiveSequences().size(), runners);
}

TEST_F(HOReplay, AReplayPlaysItsStageAloneThenReturnsToTheBonusPanels) {
    // The replay comes back to BonusMaterials as well as to the replay panel, so this scene has to
    // exist before the button is pressed.
    WriteScene("BonusMaterials", R"({"RootObject": {"sceneType": "Interface"}})");
    // The two stages have different controllers and end on different actions, so the test can tell
    // which of them is being played.
    WriteScene("Sisters_Pantry", R"({"RootObject": {}, "children": {
        "Camera": {"position": [640, 360, -10], "Camera": {"Size": 360}},
        "Observer": {"advHOObserver": {"stages": [{"controller": "../First", "HOAction": "../Done"},
                                                  {"controller": "../Second", "HOAction": "../Done2"}],
                                       "HOFinishAction": "../Leave", "UsedInReplay": true}},
        "Done": {"advActionMB": {"Action": "Actions#Done", "ManualExecute": true}},
        "Done2": {"advActionMB": {"Action": "Actions#Done2", "ManualExecute": true}},
        "Leave": {"advActionMB": {"Action": "Actions#Leave", "ManualExecute": true}},
        "First": {"advAHOController": {"LastActionInSequenceName": "Pantry_Done"}},
        "Second": {"advAHOController": {"LastActionInSequenceName": "Pantry_Done2"}}}})");
    const Ref<HOReplayButton> button = Open();
    button->OnButtonClick();
    ASSERT_TRUE(StepUntil([] { return bool(Find("Sisters_Pantry/Observer")); }));
    Step(3);
    const Ref<advHOObserver> observer = Find<advHOObserver>("Sisters_Pantry/Observer");
    // HOStage is 1 and stages count from 0, so the second of the two entries is the one expected.
    EXPECT_EQ(observer->CurrentGame()->Owner().Name(), "Second") << "the button's stage is played";
    // Ends the stage without playing it: Pantry_Done2 is the LastActionInSequenceName of Second.
    Action("Pantry_Done2")->OnExecuted();
    ASSERT_TRUE(StepUntil([] { return bool(Find("BonusMaterials")) && bool(Find("BonusMaterialsReplay")); }));
    EXPECT_FALSE(game->IsSingleLevelMode());
    EXPECT_FALSE(Find("Sisters_Pantry"));
    EXPECT_FALSE(Executed("Pantry_Leave")) << "a replay does not leave through the scene's exit";
    // The action did run, a few lines up, but inside the replay. Reading it as not executed means
    // that the state from before the replay is back.
    EXPECT_FALSE(Executed("Pantry_Done2")) << "what the replay did stays out of the real profile";
}

} // namespace
