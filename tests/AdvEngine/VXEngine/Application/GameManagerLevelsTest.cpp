/*
 * Checks how the game manager keeps its stack of active levels, its locks on gameplay, buttons and
 * moves, and the difficulty. Levels are loaded inside the call, so the stack can be read at once,
 * while unloading and timed locks need steps before their effect shows. Listeners on the manager's
 * static events write to the fixture's lists, which the tests compare to prove that a change was
 * announced once and in the right order.
 */
#include "GameManagerFixture.h"

#include "AdvEngine/VXEngine/Application/vxApplication.h"

using namespace VX;
using Difficulty = GameManager::GameDifficulty;
using testing::ElementsAre;
using testing::Pair;

namespace {

class GameManagerLevelsTest : public GameManagerFixture {
protected:
    void SetUp() override {
        Start();
        // Added after Start, so pauses during the launch are not recorded.
        GameManager::OnLevelPaused.Add(Callback<Ref<RootObject>, bool>(
            [pauses = &pauses](Ref<RootObject> level, bool paused) { pauses->emplace_back(level->Name(), paused); }));
    }

    /// A level, or a zoom window over one, loaded inside the call.
    Ref<RootObject> LoadLevel(std::string_view name, bool zoom = false) {
        return LoadRoot(name, zoom ? R"({"IsZoomWindow": true})" : "{}");
    }

    std::vector<std::pair<std::string, bool>> pauses;
    std::vector<bool> changes;
    // The new difficulty first, then the one before it.
    std::vector<std::pair<int, int>> difficulties;
    int emptied = 0;
};

TEST_F(GameManagerLevelsTest, ANewerLevelPausesTheOneBelowUntilItLeaves) {
    const Ref<RootObject> hall = LoadLevel("Hall");
    const Ref<RootObject> desk = LoadLevel("Hall_Desk", /*zoom=*/true);
    EXPECT_THAT(StackNames(), ElementsAre("Hall", "Hall_Desk"));
    EXPECT_EQ(game->GetCurrentLevel(), desk);
    EXPECT_TRUE(hall->bPaused);
    // The current level is "Hall_Desk", and its chapter is the part before the underscore.
    EXPECT_EQ(game->GetCurrentChapterName(), "Hall");

    GameScenesManager::Instance()->UnloadByName("Hall_Desk", /*force=*/true);
    // The reference turns empty once the level is gone. The steps after it give the manager time
    // to resume the level below.
    StepUntil([&] { return !desk; });
    Step(3);
    EXPECT_THAT(StackNames(), ElementsAre("Hall"));
    EXPECT_FALSE(hall->bPaused);
    EXPECT_THAT(pauses, ElementsAre(Pair("Hall", true), Pair("Hall", false)));
}

TEST_F(GameManagerLevelsTest, ShowingAZoomThatIsAlreadyShownLeavesItRunning) {
    LoadLevel("Hall");
    const Ref<RootObject> desk = LoadLevel("Hall_Desk", /*zoom=*/true);
    pauses.clear();

    // Showing a zoom that is already on the stack succeeds but changes nothing, so no pause event
    // may come.
    EXPECT_TRUE(game->SetZoomVisible("Hall_Desk", true));
    EXPECT_FALSE(desk->bPaused);
    EXPECT_TRUE(pauses.empty());
    EXPECT_THAT(StackNames(), ElementsAre("Hall", "Hall_Desk"));

    // Hiding takes the zoom off the stack and resumes Hall, and showing puts it back and pauses
    // Hall again, both inside the call. A level that was never loaded gives false.
    EXPECT_TRUE(game->SetZoomVisible("Hall_Desk", false));
    EXPECT_THAT(StackNames(), ElementsAre("Hall"));
    EXPECT_TRUE(game->SetZoomVisible("Hall_Desk", true));
    EXPECT_THAT(StackNames(), ElementsAre("Hall", "Hall_Desk"));
    EXPECT_THAT(pauses, ElementsAre(Pair("Hall", false), Pair("Hall", true)));
    EXPECT_FALSE(game->SetZoomVisible("Cellar", true));
}

TEST_F(GameManagerLevelsTest, TheEndOfAnUnloadOfEverythingKeepsALevelThatArrivedMeanwhile) {
    LoadLevel("Hall");
    GameManager::OnAllLevelsDeactivated.Add(Callback<>([emptied = &emptied] { ++*emptied; }));
    GameScenesManager::Instance()->UnloadAllScenes(false);
    // Arrives before the unload has finished. The end of the unload must still be announced, but
    // must not clear this newer level from the stack.
    const Ref<RootObject> cellar = LoadLevel("Cellar");

    StepUntil([&] { return emptied == 1; });
    EXPECT_THAT(StackNames(), ElementsAre("Cellar"));
    EXPECT_EQ(game->GetCurrentLevel(), cellar);
}

TEST_F(GameManagerLevelsTest, AHolderLocksGameplayWhileItLivesAndIsActive) {
    const Ref<SceneObject> panel = &LoadRoot("Panel", R"({"sceneType": "Interface"})")->Owner();
    GameManager::OnLockGameplay.Add(Callback<bool>([changes = &changes](bool locked) { changes->push_back(locked); }));

    game->SetGameplayLocked(true, panel);
    // Locks by the same holder add up: two locks and one release leave one, so gameplay stays
    // locked.
    game->SetGameplayLocked(true, panel);
    game->SetGameplayLocked(false, panel);
    EXPECT_TRUE(game->IsGameplayLocked());

    // An inactive holder loses its lock at the next step, and becoming active again doesn't bring
    // it back. The listener hears only the first lock and the final release, not the changes of
    // the count between them.
    panel->SetActive(false);
    Step();
    EXPECT_FALSE(game->IsGameplayLocked());
    panel->SetActive(true);
    Step();
    EXPECT_FALSE(game->IsGameplayLocked());
    EXPECT_THAT(changes, ElementsAre(true, false));
}

TEST_F(GameManagerLevelsTest, WhileTheGameIsPausedOnlyHoldersOutsidePausedLevelsLock) {
    LoadLevel("Hall");
    LoadLevel("Hall_Desk", /*zoom=*/true);
    const Ref<SceneObject> panel = &LoadRoot("Panel", R"({"sceneType": "Interface"})")->Owner();
    // Hall lies paused under its zoom, so its lock doesn't count while the game is paused. The
    // panel is an interface scene outside the levels, so its lock does.
    game->SetGameplayLocked(true, Find("Hall"));
    vxApplication::SetPause(SceneObject::Create("Ticket"), true);
    Step(2);
    EXPECT_FALSE(game->IsGameplayLocked());
    game->SetGameplayLocked(true, panel);
    EXPECT_TRUE(game->IsGameplayLocked());
}

TEST_F(GameManagerLevelsTest, AWhileLockEndsOnItsOwn) {
    game->LockGameplayForAWhile(1, false);
    EXPECT_TRUE(game->IsGameplayLocked());
    // Still locked at 0.9 of 1 second, and free at 0.9 + 0.2 = 1.1.
    StepSeconds(0.9);
    EXPECT_TRUE(game->IsGameplayLocked());
    StepSeconds(0.2);
    EXPECT_FALSE(game->IsGameplayLocked());
}

TEST_F(GameManagerLevelsTest, ALongerButtonLockStretchesTheOneUnderWay) {
    GameManager::OnButtonsLocked.Add(Callback<bool>([changes = &changes](bool locked) { changes->push_back(locked); }));
    game->LockButtonsForAWhile(1);
    StepSeconds(0.5);
    // This lock starts at 0.5 and runs to 3.5. The checks fall at 0.5 + 2.8 = 3.3, still locked,
    // and at 3.7, free. The end of the first lock at 1 must not be announced.
    game->LockButtonsForAWhile(3);
    StepSeconds(2.8);
    EXPECT_TRUE(game->IsButtonsLocked());
    StepSeconds(0.4);
    EXPECT_FALSE(game->IsButtonsLocked());
    EXPECT_THAT(changes, ElementsAre(true, false));
}

TEST_F(GameManagerLevelsTest, MoveLockCountsAndComplainsBelowZero) {
    game->SetLockMove(true);
    game->SetLockMove(true);
    game->SetLockMove(false);
    EXPECT_TRUE(game->LockMove());
    game->SetLockMove(false);
    EXPECT_FALSE(game->LockMove());
    // The expected message has to be named before the call that logs it.
    ExpectError("_refLockMove = -1");
    game->SetLockMove(false);
    // The count stays at -1 after the extra release, so this lock only brings it back to 0 and
    // moves remain free.
    game->SetLockMove(true);
    EXPECT_FALSE(game->LockMove());
}

TEST_F(GameManagerLevelsTest, AStoredDifficultyOutOfRangeBecomesHard) {
    GameManager::OnDifficultyChanged.Add(
        Callback<Difficulty, Difficulty>([changes = &difficulties](Difficulty now, Difficulty before) {
            changes->emplace_back(static_cast<int>(now), static_cast<int>(before));
        }));
    Profile::SaveGlobalVar("GameDifficulty", int32_t{7}, false);
    // Reading has a side effect: the stored 7 is replaced by 1 and announced as a change from 7 to
    // 1.
    EXPECT_EQ(game->GetDifficulty(), Difficulty::Hard);
    EXPECT_EQ(Profile::LoadGlobalVar<int32_t>("GameDifficulty", false), 1);
    game->SetDifficulty(Difficulty::Casual);
    EXPECT_EQ(game->GetDifficulty(), Difficulty::Casual);
    EXPECT_THAT(difficulties, ElementsAre(Pair(1, 7), Pair(0, 1)));
}

TEST_F(GameManagerLevelsTest, AReplayPlaysAtThePlayersDifficultyAndLeavesTheProfileAlone) {
    game->SetDifficulty(Difficulty::Expert);
    game->SetDifficultyMG(Difficulty::Expert);
    game->SetIsSingleLevelMode(true);
    EXPECT_EQ(game->GetDifficulty(), Difficulty::Expert);
    EXPECT_EQ(game->GetDifficultyMG(), Difficulty::Expert);
    // Changes the difficulty of the replay only. After the replay the player's Expert is back.
    game->SetDifficulty(Difficulty::Casual);
    game->ScenesInSingleLevelMode.push_back("Hall");
    EXPECT_FALSE(game->IsMoveFromSingleLevel("Hall"));
    // True only for a level outside the list while the mode is on. With the mode off, the same
    // level gives false.
    EXPECT_TRUE(game->IsMoveFromSingleLevel("Cellar"));

    game->SetIsSingleLevelMode(false);
    EXPECT_EQ(game->GetDifficulty(), Difficulty::Expert);
    EXPECT_FALSE(game->IsMoveFromSingleLevel("Cellar"));
}

// Uses no fixture, since the name is worked out without a running game. A name without an
// underscore is its own chapter.
TEST(GameManagerChapterTest, TheChapterIsTheNameUpToTheFirstUnderscore) {
    EXPECT_EQ(GameManager::GetChapterName("Main_Intro_Full_Part1"), "Main");
    EXPECT_EQ(GameManager::GetChapterName("Intro_Room"), "Intro");
    EXPECT_EQ(GameManager::GetChapterName("Hall"), "Hall");
}

} // namespace
