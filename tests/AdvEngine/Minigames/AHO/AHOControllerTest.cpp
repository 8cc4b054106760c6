/*
 * Checks a hidden-object stage played as the well's minigame: how it is won, which stage number is
 * saved, and how hints are remembered. OpenStage builds the room around a given finish action, and
 * the tests then click, raise a hint or relaunch and look at the controller, the well and the
 * profile.
 */
#include "AdvEngine/Minigames/WellRoom.h"

#include "AdvEngine/AdventureEngine/Hint/advHintController.h"
#include "AdvEngine/Minigames/AHO/AHOController.h"
#include "AdvEngine/VXEngine/Cheats/CheatsManager.h"

using namespace Minigames;

namespace {

class StageMinigame : public WellRoom {
protected:
    /// A hidden-object stage of the well, ended by `finish`, with the register to take and the shelf's close-up.
    void OpenStage(std::string_view finish, std::string_view fields = "") {
        // `fields` follows "Stage": 2 directly, so it has to begin with a comma or be empty.
        Open(R"("../Search:AHOController")",
             fmt::format(R"(, "Search": {{"AHOController": {{"FinishAction": "{}", "Stage": 2{}}},
                             "children": {{{}, "Shelf": {{"advActionMB": {{"Action": "Actions#Shelf",
                                                                           "ManualExecute": true}}}}}}}})",
                         finish, fields, Zone("Register", kRegister)));
        stage = Find<AHOController>("Gate_Well/Search");
    }

    static int SavedStage(const std::string& location) { return Profile::LoadLocalVar<int>("_HO_Stage_", location); }

    Ref<AHOController> stage;
};

TEST_F(StageMinigame, TheFinishActionWinsTheStageAndMovesTheSceneToTheNextStage) {
    OpenStage("Register");
    ASSERT_TRUE(well->IsGameActiveAndCanWin());
    EXPECT_EQ(well->GetAHOController(), stage);
    EXPECT_EQ(SavedStage("Gate_Well"), 2) << "the stage's own number while it is played";
    EXPECT_FALSE(well->IsSkipAvailable()) << "a stage is not skipped as a minigame";

    // The register's action is the finish action, so this one click wins. The saved stage goes
    // from 2 to 2 + 1 = 3 at once, before any time is stepped.
    input.Click(kRegister);
    EXPECT_EQ(stage->State(), MinigameState::Finished);
    EXPECT_TRUE(Executed("Well_Win"));
    EXPECT_EQ(SavedStage("Gate_Well"), 3);
    StepSeconds(1);
    EXPECT_FALSE(game->IsGameplayLocked());
}

TEST_F(StageMinigame, AStageEndedInsideTheShelfsCloseUpIsFoundThereAndItsNumberGoesWhereItIsAskedTo) {
    // Ledger belongs to the shelf's scene, not to Gate_Well, and is done before the room opens.
    // The stage therefore has to look into the close-up and win without any input.
    advActionsManager::GetInstance()->GetAction("Gate_WellShelf", "Ledger")->SetExecuted(true);
    OpenStage("Ledger", R"(, "ProfileSceneName": "Gate_Yard")");
    EXPECT_TRUE(stage->IsFinishActionExecuted);
    EXPECT_TRUE(Executed("Well_Win")) << "won the moment it was played";
    EXPECT_EQ(SavedStage("Gate_Yard"), 3);
    EXPECT_FALSE(Profile::IsLocalVarExist("_HO_Stage_", "Gate_Well"));
}

TEST_F(StageMinigame, AHintMarksTheStageUnlessTheGamePlaysItself) {
    // The order matters: the pass without auto-play comes last, and the hint it leaves in the
    // profile is what the relaunch after the loop expects to find.
    for (const bool autoPlay : {true, false}) {
        SCOPED_TRACE(autoPlay);
        Start(/*relaunch=*/true);
        CheatsManager::Instance()->SetCheatOn(CheatsManager::AutoPlayCheat, autoPlay);
        OpenStage("Register");
        advHintController::OnHint.Raise(Find("Gate_Well/Search/Register"), nullptr, false);
        EXPECT_EQ(stage->HintUsed(), !autoPlay);
        EXPECT_EQ(stage->HintUsedNow(), !autoPlay);
    }
    Start(/*relaunch=*/true);
    OpenStage("Register");
    EXPECT_TRUE(stage->HintUsed()) << "kept for the stage";
    EXPECT_FALSE(stage->HintUsedNow()) << "but not used in this visit";
}

} // namespace
