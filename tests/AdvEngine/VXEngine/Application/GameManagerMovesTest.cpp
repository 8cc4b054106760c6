/*
 * Checks how the game manager moves between levels, zooms and cutscenes in normal play, in replays
 * and at the start of a game, and how it picks the hint to show. Moves take many steps, so a test
 * asks for one and then steps until the current level has the expected name, often also until
 * gameplay is unlocked. The fixtures write their scenes and resources before Start, and listeners
 * added after it record moves, activated levels and ends of replays. Where nothing should happen,
 * a test steps for a fixed time and compares these records.
 */
#include "GameManagerFixture.h"
#include "support/GameplayMenuContent.h"

#include "AdvEngine/AdventureEngine/GameplayMenu/MenuComparer_v2.h"
#include "AdvEngine/AdventureEngine/GameplayMenu/advGameplayMenuManager.h"
#include "AdvEngine/AdventureEngine/Tutorials/advTutorialPanel.h"

using namespace VX;
using testing::ElementsAre;

namespace {

// Compared field by field, so Move{"Hall"} stands for a plain move with neither kind of zoom.
struct Move {
    std::string level;
    bool fullscreenZoom = false;
    bool windowZoom = false;
    bool operator==(const Move&) const = default;
};

class GameManagerMovesTest : public GameManagerFixture {
protected:
    void SetUp() override {
        for (const char* level : {"Hall", "Cellar", "Intro_Room"}) WriteScene(level, R"({"RootObject": {}})");
        WriteScene("Hall_Desk", R"({"RootObject": {"IsZoomWindow": true}})");
        for (const char* cutscene : {"Main_Intro_Full_Part1", "Main_Intro_Full_Part2"}) {
            // The short fixed duration lets both intro parts play out within the time limit of the
            // new game test.
            WriteScene(cutscene, R"({"RootObject": {"sceneType": "Cutscene"},
                                     "advCutscene": {"FixedDuration": true, "Duration": 0.5, "InterfaceSceneName": ""}})");
        }
        Start();
        GameManager::OnMoveToLevel.Add(Callback<std::string, bool, bool, bool>(
            [moves = &moves](std::string level, bool fullscreen, bool window, bool) {
                moves->push_back({level, fullscreen, window});
            }));
        GameManager::OnSingleLevelEnd.Add(Callback<>([ends = &replayEnds] { ++*ends; }));
        GameManager::OnLevelActivated.Add(Callback<Ref<RootObject>, bool>(
            [activated = &activated](Ref<RootObject> level, bool) { activated->push_back(level->Name()); }));
    }

    bool IsCurrent(std::string_view name) { return game->GetCurrentLevelName() == name; }

    // Waits for the lock to go as well as for the name, so that the next call in a test starts
    // from a settled level.
    void GoTo(const std::string& level) {
        game->StartLevel(level, /*bFader=*/true, false, false, /*bUnloadAllPanels=*/true, false, false);
        StepUntil([&] { return IsCurrent(level) && !game->IsGameplayLocked(); });
    }

    std::vector<Move> moves;
    std::vector<std::string> activated;
    int replayEnds = 0;
};

TEST_F(GameManagerMovesTest, ALevelChangeSaysWhatKindOfMoveItIs) {
    GoTo("Hall");
    // Both zoom flags together are announced as a window zoom, and bZoom alone, as for Cellar
    // below, as a fullscreen zoom. Closing the zoom is not announced as a move, so three entries
    // remain.
    game->StartLevel("Hall_Desk", false, /*bWindowZoom=*/true, /*bZoom=*/true, false, false, false);
    StepUntil([&] { return IsCurrent("Hall_Desk"); });
    game->CloseZoom("Hall_Desk", false);
    StepUntil([&] { return IsCurrent("Hall"); });
    game->StartLevel("Cellar", true, /*bWindowZoom=*/false, /*bZoom=*/true, true, false, false);
    StepUntil([&] { return IsCurrent("Cellar") && !game->IsGameplayLocked(); });
    EXPECT_THAT(moves, ElementsAre(Move{"Hall"}, Move{"Hall_Desk", false, true}, Move{"Cellar", true, false}));
    // The last level is the one entered most recently, not the one that was left.
    EXPECT_EQ(game->LastLevelName(), "Cellar");
}

TEST_F(GameManagerMovesTest, AReplayEndsWhenItTriesToLeaveItsScenes) {
    GoTo("Hall");
    game->SetIsSingleLevelMode(true);
    game->ScenesInSingleLevelMode = {"Hall", "Hall_Desk"};
    // Cellar is not among the replay's scenes, so the call ends the replay and the level isn't
    // loaded.
    game->StartLevel("Cellar", true, false, false, true, false, false);
    StepSeconds(2);
    EXPECT_EQ(replayEnds, 1);
    EXPECT_FALSE(ScenesLoader::IsSceneLoaded("Cellar", true));

    game->StartLevel("Hall_Desk", false, true, true, false, false, false);
    StepUntil([&] { return IsCurrent("Hall_Desk"); });
    // Closing this zoom leads back to Hall, which belongs to the replay, so the end is not
    // announced a second time.
    game->CloseZoom("Hall_Desk", false);
    Step(3);
    EXPECT_EQ(replayEnds, 1);
    EXPECT_TRUE(IsCurrent("Hall"));

    // With bStartSingleLevel the move goes through, although the mode is still on and Cellar is
    // not in the list.
    game->StartLevel("Cellar", true, false, false, true, /*bStartSingleLevel=*/true, false);
    StepUntil([&] { return IsCurrent("Cellar"); });
}

TEST_F(GameManagerMovesTest, ClosingTheOnlyZoomOfAReplayEndsItAndKeepsTheZoom) {
    // Started with no level below it, so closing the zoom has nowhere to return to.
    game->StartLevel("Hall_Desk", false, true, true, false, false, false);
    StepUntil([&] { return IsCurrent("Hall_Desk"); });
    game->SetIsSingleLevelMode(true);
    game->CloseZoom("Hall_Desk", false);
    Step(5);
    EXPECT_EQ(replayEnds, 1);
    EXPECT_TRUE(IsCurrent("Hall_Desk"));
    // Gameplay stays locked after the end of the replay, until the zoom itself is unloaded.
    EXPECT_TRUE(game->IsGameplayLocked());
    GameScenesManager::Instance()->UnloadByName("Hall_Desk", true);
    Step(3);
    EXPECT_FALSE(game->IsGameplayLocked());
}

// A new game plays both intro cutscenes, then enters the first room; an empty saved level is no saved level.
class GameManagerNewGameTest : public GameManagerMovesTest, public testing::WithParamInterface<bool> {};

TEST_P(GameManagerNewGameTest, ANewGamePlaysTheIntroThenEntersTheFirstRoom) {
    if (GetParam()) Profile::SaveGlobalVar("_CurrentLevelName_Saved", std::string(), false);
    game->StartGame();
    StepUntil([&] { return IsCurrent("Intro_Room") && !game->IsGameplayLocked(); }, 20);
    // The cutscenes don't count as activated levels, so the room is the only entry.
    EXPECT_THAT(activated, ElementsAre("Intro_Room"));
    EXPECT_TRUE(GameManager::IsObjctiveInHierarchy(Find("Intro_Room")));
    EXPECT_EQ(game->LastLevelName(), "Intro_Room");
}

// With false nothing is saved beforehand, with true an empty level name is. Both runs must end in
// the same room.
INSTANTIATE_TEST_SUITE_P(SavedLevel, GameManagerNewGameTest, testing::Values(false, true));

TEST_F(GameManagerMovesTest, ContinuingReturnsToTheSavedLevel) {
    Profile::SaveGlobalVar("_CurrentLevelName_Saved", std::string("Cellar"), false);
    game->StartGame();
    StepUntil([&] { return IsCurrent("Cellar") && !game->IsGameplayLocked(); });
    // Cellar is the only level activated, so continuing doesn't pass through the first room.
    EXPECT_THAT(activated, ElementsAre("Cellar"));
}

TEST_F(GameManagerMovesTest, StartingTheGameWhileMovesAreLockedLeavesTheScreenAsItIs) {
    GoTo("Hall");
    game->SetLockMove(true);
    game->StartGame();
    // Gives an unwanted move time to show. The start must not unload the present level before it
    // finds that moves are locked.
    StepSeconds(2);
    EXPECT_TRUE(IsCurrent("Hall"));
    EXPECT_TRUE(static_cast<bool>(Find("Hall")));
}

TEST_F(GameManagerMovesTest, EveryMoveWaitsWhileMovesAreLocked) {
    GoTo("Hall");
    game->SetLockMove(true);
    game->StartLevel("Cellar", true, false, false, true, false, false);
    game->StartCutscene("Main_Intro_Full_Part1", false);
    // The zoom call reports the refusal by its result. The two calls before it return nothing that
    // is checked, so their effect is looked for after the wait.
    EXPECT_FALSE(game->SetZoomVisible("Hall", false));
    StepSeconds(2);
    EXPECT_TRUE(IsCurrent("Hall"));
    // The one recorded move is the one GoTo made before the lock.
    EXPECT_TRUE(moves.size() == 1);
}

} // namespace

namespace {

/// The hint panel stands in the gameplay menu of the level.
class GameManagerTutorialTest : public GameManagerFixture {
protected:
    void SetUp() override {
        WriteResource("UIRoot_HINTNative.json", R"({"advTutorialPanel": {"textObject": "Text", "tweenObject": "Close"},
            "children": {"Text": {"Text": {}}, "Close": {"Button": {}}}})");
        WriteResource("Localization/English.json", R"({"Tutorial/ID_Zoom": "Tap to look closer.",
            "Tutorial/ID_Zoom_0": "Tap.", "Tutorial/ID_Zoom_1": "Look.", "Tutorial/ID_Zoom_2": "Closer.",
            "Hint/ID_Drawer": "The drawer.", "Hint/ID_Door": "The door."})");
        WriteResource("Interface/Nativeui/Hud.json", GameplayMenuContent::kHudRoot);
        WriteResource("MenuComparer.json", GameplayMenuContent::Comparer("Hud", {}));
        Start();
        // The hint panel belongs to the gameplay menu, so the menu has to be loaded before a test
        // asks for the panel.
        Adv::advGameplayMenuManager::Instance()->LoadComparerMenu();
    }

    // Gives the key of the text, not its translation, so the tests compare keys such as
    // "Tutorial/ID_Zoom_0".
    std::string Shown() {
        const Ref<Adv::advTutorialPanel> panel = game->GetTutorialPanel();
        return panel ? panel->text : "(none)";
    }
};

TEST_F(GameManagerTutorialTest, NumberedTextsComeInTurnAcrossCalls) {
    std::vector<std::string> shown;
    for (int call = 0; call < 4; ++call) {
        // A count of 3 adds the endings _0 to _2 in turn. The position is kept between calls and
        // wraps, so the fourth call shows _0 again. A shown hint gives a result above 0, an empty
        // key gives 0.
        EXPECT_GT(game->ShowTutorialPanel("Tutorial/ID_Zoom", 3, false, false), 0);
        shown.push_back(Shown());
    }
    EXPECT_THAT(shown,
                ElementsAre("Tutorial/ID_Zoom_0", "Tutorial/ID_Zoom_1", "Tutorial/ID_Zoom_2", "Tutorial/ID_Zoom_0"));
    EXPECT_EQ(game->ShowTutorialPanel("", 3, false, false), 0);
}

TEST_F(GameManagerTutorialTest, APendingHintStaysUntilAnotherPendingOneComes) {
    game->ShowTutorialPanel("Hint/ID_Drawer", true);
    // The second argument marks a hint as pending. An ordinary hint is refused with 0 while a
    // pending one is up, but another pending hint replaces it.
    EXPECT_EQ(game->ShowTutorialPanel("Tutorial/ID_Zoom", false), 0);
    EXPECT_EQ(Shown(), "Hint/ID_Drawer");
    game->ShowTutorialPanel("Hint/ID_Door", true);
    EXPECT_EQ(Shown(), "Hint/ID_Door");

    // Closing also ends the pending state, so the ordinary hint that was refused before can now be
    // shown.
    game->CloseTutorialPanel();
    EXPECT_EQ(Shown(), "(none)");
    game->ShowTutorialPanel("Tutorial/ID_Zoom", false);
    EXPECT_EQ(Shown(), "Tutorial/ID_Zoom");
}

} // namespace
