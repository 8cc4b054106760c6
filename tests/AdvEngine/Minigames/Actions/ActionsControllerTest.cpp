/*
 * Checks a minigame that is won when every action in its list has been carried out. OpenLevers
 * builds a room with two levers, and the tests pull them, skip the game or relaunch it, then
 * compare the controller's state with the actions recorded as executed.
 */
#include "AdvEngine/Minigames/WellRoom.h"

#include "AdvEngine/Minigames/Actions/ActionsController.h"

using namespace Minigames;

namespace {

class ActionsMinigame : public WellRoom {
protected:
    /// The levers: a minigame won once both have been pulled.
    void OpenLevers(std::string_view controllerFields = "") {
        // `controllerFields` comes right after the list of actions, so it has to start with a
        // comma when it is not empty.
        Open(R"("../Levers:ActionsController")",
             fmt::format(R"(, "Levers": {{"ActionsController": {{"ActionsToExecute": ["Left:advActionMB",
                             "Right:advActionMB"]{}}}, "children": {{{}, {}}}}})",
                         controllerFields, Zone("Left", kLeft), Zone("Right", kRight)));
        levers = Find<ActionsController>("Gate_Well/Levers");
    }

    Ref<ActionsController> levers;
};

TEST_F(ActionsMinigame, PullingBothLeversWinsAndTheWinOutlivesARelaunch) {
    OpenLevers();
    ASSERT_TRUE(well->IsGameActiveAndCanWin());
    EXPECT_EQ(levers->State(), MinigameState::Started);
    input.Click(kLeft);
    EXPECT_TRUE(Executed("Left"));
    EXPECT_EQ(levers->State(), MinigameState::Started) << "one lever is not enough";
    EXPECT_FALSE(Executed("Well_Win"));

    input.Click(kRight);
    EXPECT_EQ(levers->State(), MinigameState::Finished);
    EXPECT_TRUE(well->bWin);
    EXPECT_TRUE(Executed("Well_Win"));
    StepSeconds(1);
    EXPECT_TRUE(Executed("Well_Leave")) << "the win sequence moved on";
    EXPECT_FALSE(game->IsGameplayLocked());

    // The room is opened again with both levers already pulled. The well must recognise the
    // earlier win, and the controller must not try to finish a second time.
    Start(/*relaunch=*/true);
    OpenLevers();
    EXPECT_TRUE(well->IsMinigameCompleted());
    EXPECT_FALSE(well->IsGameActive());
    EXPECT_NE(levers->State(), MinigameState::TryFinish);
}

TEST_F(ActionsMinigame, ASkipMarksTheLeversPulledOnlyWhenAskedTo) {
    for (const bool executeOnSkip : {false, true}) {
        SCOPED_TRACE(executeOnSkip);
        Start(/*relaunch=*/true);
        // A relaunch keeps the profile, so the first pass would leave its lever and its win
        // behind. Without these deletions the second pass would open on a minigame that is already
        // won, with nothing to skip.
        Profile::DeleteLocalVar("Left_executed", "Gate_Well");
        Profile::DeleteLocalVar("Right_executed", "Gate_Well");
        Profile::DeleteLocalVar("Well_Win_executed", "Gate_Well");
        OpenLevers(executeOnSkip ? R"(, "ExecuteActionsOnSkip": true)" : "");
        // Left is pulled by hand and Right is left alone, so whether Right ends up executed
        // depends on the skip alone.
        input.Click(kLeft);
        ASSERT_TRUE(well->IsSkipAvailable());
        well->Skip();
        StepSeconds(2);
        EXPECT_TRUE(Executed("Well_Win"));
        EXPECT_EQ(Executed("Right"), executeOnSkip);
        EXPECT_EQ(levers->bActionsSkipped, executeOnSkip);
        EXPECT_TRUE(levers->IsSkipped());
        EXPECT_FALSE(game->IsGameplayLocked());
    }
}

TEST_F(ActionsMinigame, AnEmptyListIsSolvedAtOnceAndAZoneWithoutActionCountsAsDone) {
    // The zone has no action assigned, which is reported as an error but counts as done. As it is
    // the sole entry in the list, the game is finished on opening, without a click.
    ExpectError("Action == null in Blank");
    Open(R"("../Levers:ActionsController")", R"(, "Levers": {"ActionsController": {"ActionsToExecute":
             ["Blank:advActionMB"]}, "children": {"Blank": {"advActionMB": {"ManualExecute": true}}}})");
    EXPECT_EQ(Find<ActionsController>("Gate_Well/Levers")->State(), MinigameState::Finished);
    EXPECT_TRUE(Executed("Well_Win"));
}

} // namespace
