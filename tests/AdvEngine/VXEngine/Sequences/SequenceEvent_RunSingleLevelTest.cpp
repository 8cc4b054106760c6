/*
 * Replays a puzzle scene through a sequence that asks for two wins, and checks what counts as a
 * win, what ends the replay and what it does to other runners. SetUp starts an unrelated endless
 * runner first and then the replay, whose events switch single level mode on, run the level and
 * finally reach a marker. Tests raise the win broadcast by hand and read progress from the marker,
 * the bystander reference and the gameplay lock.
 */
#include "../Application/GameManagerFixture.h"

#include "AdvEngine/Minigames/Base/MinigameObserver.h"
#include "AdvEngine/VXEngine/Sequences/Sequence.h"
#include "AdvEngine/VXEngine/Sequences/SequenceEvent_RunSingleLevel.h"
#include "AdvEngine/VXEngine/Sequences/SequenceEventsGame.h"
#include "AdvEngine/VXEngine/Sequences/SequenceMB.h"

using namespace VX;
using Minigames::MinigameObserver;

namespace {

/// Ends at once, noting that the chain got past the replay.
class After : public SequenceEventBase {
public:
    bool Ready() override { return true; }
    bool Run(Ref<SequenceMB> /*runner*/) override {
        reached = true;
        return true;
    }
    bool reached = false;
};

/// Holds its runner until the test is over.
class Forever : public SequenceEventBase {
public:
    bool Ready() override { return true; }
};

/// A finished puzzle replayed twice over: the replay needs two wins in it.
class RunSingleLevelTest : public GameManagerFixture {
protected:
    RunSingleLevelTest() {
        // Bare observers stand in for minigames here: they have no lists and no win action.
        AllowErrors("MinigameObserver: Difficulties list is empty!");
        AllowErrors("MinigameAction == null! in scene");
        WriteScene("Gate_Puzzle", R"({"RootObject": {}, "MinigameObserver": {}})");
        WriteScene("Gate_Yard", R"({"RootObject": {}})");
        WriteScene("Other_Puzzle", R"({"RootObject": {"sceneType": "Interface"}, "MinigameObserver": {}})");
    }

    void SetUp() override {
        Start();
        const Ref<Sequence> other = CreateAsset<Sequence>();
        other->AddSequenceEvent(CreateAsset<Forever>());
        // Neither sequence asks for the gameplay lock, because SetUp ends by waiting for gameplay
        // to be unlocked and an endless runner holding it would block that wait.
        other->LockGameplay = false;
        bystander = SequenceMB::Create(other, nullptr);
        bystander->Run();

        const std::vector<std::string> scenes{"Gate_Puzzle"};
        const Ref<Sequence> replay = CreateAsset<Sequence>();
        replay->LockGameplay = false;
        replay->AddSequenceEvent(SequenceEvent_SetSingleLevelMode::Create(true, &scenes));
        replay->AddSequenceEvent(SequenceEvent_RunSingleLevel::Create("Gate_Puzzle", /*bFader=*/true, 2));
        replay->AddSequenceEvent(after);
        runner = SequenceMB::Create(replay, nullptr);
        runner->Run();
        StepUntil([&] { return game->GetCurrentLevelName() == "Gate_Puzzle" && !game->IsGameplayLocked(); });
    }

    static void Win(std::string_view scene) {
        // Raises the broadcast that follows a win move, with the scene's observer as the winner,
        // so no puzzle has to be played.
        MinigameObserver::OnMinigameWinMoveEndBroadcast.Raise(Find<MinigameObserver>(scene));
    }

    Ref<After> after = CreateAsset<After>();
    Ref<SequenceMB> bystander;
    Ref<SequenceMB> runner;
};

TEST_F(RunSingleLevelTest, TheReplayEndsAtItsSecondWinThereAndHoldsGameplayUntilTheSceneGoes) {
    LoadScene(R"({"RootObject": {"sceneType": "Interface"}, "MinigameObserver": {}})", "Other_Puzzle");
    Win("Gate_Puzzle");
    // A win in another scene does not count: the replay stands at one of two, and the marker stays
    // unreached.
    Win("Other_Puzzle");
    Step(3);
    EXPECT_FALSE(after->reached);
    EXPECT_TRUE(bystander);

    Win("Gate_Puzzle");
    // Checked before any step, so the other runner must go within the winning broadcast itself.
    EXPECT_FALSE(bystander);
    Step(2);
    EXPECT_TRUE(after->reached);
    EXPECT_TRUE(game->IsGameplayLocked());
    GameScenesManager::Instance()->UnloadByName("Gate_Puzzle", true);
    StepUntil([&] { return !game->IsGameplayLocked(); }, 2);
}

TEST_F(RunSingleLevelTest, LeavingTheReplayedScenesEndsItWhateverTheWins) {
    // Gate_Yard is not in the single level list, so asking for it ends the replay with no wins at
    // all, while the current level stays Gate_Puzzle.
    game->StartLevel("Gate_Yard", true, false, false, true, false, false);
    Step(3);
    EXPECT_TRUE(after->reached);
    EXPECT_FALSE(bystander);
    EXPECT_EQ(game->GetCurrentLevelName(), "Gate_Puzzle");
}

TEST_F(RunSingleLevelTest, AWinOutsideSingleLevelModeIsNotCounted) {
    game->SetIsSingleLevelMode(false);
    // Two wins would complete the replay if the mode were still on.
    Win("Gate_Puzzle");
    Win("Gate_Puzzle");
    Step(2);
    EXPECT_FALSE(after->reached);
    Destroy(&runner->Owner());
    Step();
    EXPECT_FALSE(bystander) << "a replay destroyed before its end still clears the others away";
}

} // namespace
