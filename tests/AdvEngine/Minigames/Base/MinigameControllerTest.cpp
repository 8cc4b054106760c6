#include "AdvEngine/Minigames/Base/MinigameController.h"
#include "support/GameTest.h"

#include <fmt/format.h>

using namespace Minigames;
using enum MinigameState;

namespace {

/// Solved while `solved` is set, tested only while it is played.
class Latch : public MinigameController {
public:
    bool solved = false;
    int resets = 0;
    void CheckWinState() override {
        if (IsActive()) SetWinState(solved);
    }
    void OnResetProgress() override { ++resets; }
};

} // namespace

ENGINE_TYPE(Latch, Minigames::MinigameController);

namespace {

class MinigameControllerTest : public GameTest {
protected:
    void SetUp() override {
        LoadScene(R"({"children": {"Base": {"MinigameController": {}}, "Latch": {"Latch": {}}}})", "Mill_Latch");
        Step();
        base = Find<MinigameController>("Mill_Latch/Base");
        latch = Find<Latch>("Mill_Latch/Latch");
        for (const Ref<MinigameController>& controller : {base, Ref<MinigameController>(latch)}) {
            controller->OnGameStateChanged.Add([this](Ref<MinigameController>) { ++changes; });
        }
    }

    Ref<MinigameController> base;
    Ref<Latch> latch;
    int changes = 0;
};

TEST_F(MinigameControllerTest, OnlyTheAllowedMovesAreTakenAndEveryOtherIsLoggedAndRefused) {
    const std::vector<MinigameState> states{NotStarted, Started, TryFinish, Finished, Undefined};
    const std::map<MinigameState, std::set<MinigameState>> allowed{{NotStarted, {Started}},
                                                                   {Started, {NotStarted, TryFinish, Finished}},
                                                                   {TryFinish, {NotStarted, Started, Finished}},
                                                                   {Finished, {}},
                                                                   {Undefined, {NotStarted, Started}}};
    for (MinigameState from : states) {
        for (MinigameState to : states) {
            base->state = from;
            changes = 0;
            base->ChangeState(to);
            const bool taken = allowed.at(from).contains(to);
            EXPECT_EQ(base->State(), taken ? to : from) << EnumName(from) << " -> " << EnumName(to);
            EXPECT_EQ(changes, taken ? 1 : 0) << EnumName(from) << " -> " << EnumName(to);
            if (!taken && from != to) {
                ExpectError(
                    fmt::format("Wrong state change for minigame controller. {} -> {}", EnumName(from), EnumName(to)));
            }
        }
    }
    base->state = Started;
    base->ChangeState(static_cast<MinigameState>(1));
    ExpectError("Wrong state change for minigame controller. Started -> 1");
    EXPECT_EQ(base->State(), Started);
}

TEST_F(MinigameControllerTest, AWinIsReportedOnlyDuringPlayAndWithdrawnOnlyFromTryFinish) {
    struct Case {
        MinigameState from;
        bool bWin;
        MinigameState to;
    };
    for (const Case& c :
         {Case{Started, true, TryFinish}, Case{TryFinish, false, Started}, Case{Started, false, Started},
          Case{TryFinish, true, TryFinish}, Case{NotStarted, true, NotStarted}, Case{Finished, true, Finished},
          Case{Undefined, true, Undefined}, Case{Finished, false, Finished}}) {
        latch->state = c.from;
        latch->SetWinState(c.bWin);
        EXPECT_EQ(latch->State(), c.to) << EnumName(c.from) << " with " << c.bWin;
    }
}

TEST_F(MinigameControllerTest, StartingRunsTheWinTestSoTheBaseIsSolvedAtOnce) {
    base->SetMinigameStarted(true);
    EXPECT_EQ(base->State(), TryFinish) << "no test of its own: solved the moment it starts";
    latch->SetMinigameStarted(true);
    EXPECT_EQ(latch->State(), Started);
    latch->solved = true;
    latch->SetMinigameStarted(false);
    EXPECT_EQ(latch->State(), NotStarted) << "stopped: the win test waits for play";
    latch->SetMinigameStarted(true);
    EXPECT_EQ(latch->State(), TryFinish);
    latch->SetCompleted();
    EXPECT_TRUE(latch->IsInWinState());
    EXPECT_FALSE(latch->IsActive());
}

TEST_F(MinigameControllerTest, AResetOfTheActivePuzzlePlaysItAgainAndLeavesOthersAlone) {
    for (MinigameState idle : {NotStarted, Finished, Undefined}) {
        latch->state = idle;
        latch->ResetActiveMinigame();
        EXPECT_EQ(latch->resets, 0) << EnumName(idle);
        EXPECT_EQ(latch->State(), idle);
    }
    latch->state = TryFinish;
    latch->solved = true;
    latch->ResetActiveMinigame();
    EXPECT_EQ(latch->resets, 1);
    EXPECT_EQ(latch->State(), TryFinish) << "still solved: the test runs again";
    latch->solved = false;
    latch->ResetActiveMinigame();
    EXPECT_EQ(latch->State(), Started);
    latch->ResetProgress();
    EXPECT_EQ(latch->resets, 3);
}

TEST_F(MinigameControllerTest, ASkipIsMarkedForGoodEvenWithNothingToWaitFor) {
    base->state = Started;
    base->Skip();
    EXPECT_TRUE(base->IsSkipped());
    EXPECT_EQ(base->State(), Started) << "a skip leaves the state to the family";
    base->Win();
    EXPECT_TRUE(base->IsSkipped());
}

} // namespace
