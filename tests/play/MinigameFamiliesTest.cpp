// Every minigame family, played through the shipped game as a player plays it: one row a family, its scene under
// tests/play/minigames and the pointer moves that solve it. Each test below runs every row.

#include "play/StoryTest.h"

#include "AdvEngine/AdventureEngine/Actions/advActionsManager.h"
#include "AdvEngine/AdventureEngine/GameplayMenu/MenuComparer_v2.h"
#include "AdvEngine/AdventureEngine/GameplayMenu/advGameplayMenu.h"
#include "AdvEngine/AdventureEngine/GameplayMenu/advGameplayMenuManager.h"
#include "AdvEngine/Minigames/Base/MinigameController.h"
#include "AdvEngine/Minigames/Base/MinigameObserver.h"
#include "AdvEngine/Minigames/Interface/ButtonDifficultyMG.h"
#include "AdvEngine/Minigames/Interface/ButtonResetMG.h"
#include "AdvEngine/Minigames/Interface/SkipButtonNew.h"
#include "AdvEngine/Minigames/Replay/MinigameReplayButton.h"
#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/Effects/vxEffect.h"
#include "AdvEngine/VXEngine/Input/CameraUtilities.h"
#include "AdvEngine/VXEngine/SceneManager/GameScenesManager.h"
#include "AdvEngine/VXEngine/SceneManager/RootObject.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"

#include "Engine/Graphics/Camera.h"

#include <fmt/format.h>

#include <cmath>
#include <optional>

using namespace Engine;
using Minigames::MinigameController;
using Minigames::MinigameObserver;
using Difficulty = VX::GameManager::GameDifficulty;

namespace {

/// One pointer move of a solution: the object, below the scene's top, dragged to a point of the world, or tapped
/// when there is no point.
struct Move {
    std::string object;
    std::optional<Vec2> to;
};

/// A minigame family as the table plays it. Its scene is an instance of Minigames/Level whose win action is named
/// "Win"; the solution is played at the default difficulty, Hard.
struct Family {
    std::string name;
    std::string scene;
    /// Below the scene's top: the controller that Hard plays.
    std::string controller;
    std::vector<Move> solution;
    /// How many of the first moves leave the minigame midway.
    size_t partial = 1;
};

void PrintTo(const Family& family, std::ostream* out) { *out << family.name; }

/// The photograph's table.
constexpr Vec2 kTable{640, 420};

const Family kFamilies[] = {
    {"PlaceJigsaw",
     "Sisters_Photograph",
     "Photograph",
     {{"Photograph/Piece1", kTable + Vec2(-154, 77.5)},
      {"Photograph/Piece2", kTable + Vec2(1.8f, 81)},
      {"Photograph/Piece3", kTable + Vec2(159.2f, 83.5f)},
      {"Photograph/Piece4", kTable + Vec2(-160.5f, -84.5f)},
      {"Photograph/Piece5", kTable + Vec2(-4.2f, -82)},
      // Dropped a little off its place: it snaps.
      {"Photograph/Piece6", kTable + Vec2(150, -70)}},
     2},
    // The caretaker's account, a letter read and closed, then his note on the drawer read and closed.
    {"Mail",
     "Sisters_Mail",
     "Hard",
     {{"Hard/Glass/Accounts/Caretaker"},
      {"Hard/Glass/Mailbox/Rows/Row1"},
      {"Hard/Glass/Letter/Close"},
      {"Hard/Glass/Mailbox/Rows/Row2"},
      {"Hard/Glass/Letter/Close"}},
     2},
};

class MinigameFamiliesTest : public StoryTest, public testing::WithParamInterface<Family> {
protected:
    const Family& family = GetParam();

    /// Starts the game in the minigame's scene and checks that it waits for the player, unsolved.
    void EnterMinigame() {
        Enter(family.scene);
        ExpectPlaying();
        // The menu's own camera draws its controls, after the board's, so that no piece covers them.
        const Ref<Adv::advGameplayMenu> menu =
            Adv::advGameplayMenuManager::Instance()->GetMenuComparer()->CurrentGameplayMenu();
        ASSERT_TRUE(menu);
        const Ref<Camera> menuCamera = VX::CameraUtilities::FindObjectCamera(menu->SkipButton);
        const Ref<Camera> boardCamera =
            VX::CameraUtilities::FindObjectCamera(Find(family.scene + "/" + family.controller));
        ASSERT_TRUE(menuCamera && boardCamera);
        EXPECT_GT(menuCamera->Depth(), boardCamera->Depth());
        EXPECT_FALSE(boardCamera->CullingMask().Contains(menu->SkipButton->Layer()));
    }

    /// Quits in the middle and comes back to the minigame, as a player continuing would.
    void ComeBack() {
        Relaunch();
        ToMainMenu();
        StartRoom(family.scene);
    }

    void Play(size_t first, size_t last) {
        for (size_t i = first; i < last && i < family.solution.size(); ++i) Play(family.solution[i]);
        Settle();
    }

    void Play(const Move& move) {
        const Ref<SceneObject> object = Find(family.scene + "/" + move.object);
        ASSERT_TRUE(object) << move.object;
        const Vec2 from = ScreenOf(object);
        if (!move.to) {
            input.Click(from);
            return;
        }
        const Ref<Camera> camera = VX::CameraUtilities::FindObjectCamera(object);
        ASSERT_TRUE(camera) << move.object;
        LayAt(from, Vec2(camera->WorldToScreen(Vec3(*move.to, object->Position().z))));
    }

    /// Takes what lies at `from` and lays it at `to`: the drag begins a step away from the press, and the thing keeps
    /// that step behind the pointer, as under a real hand.
    void LayAt(Vec2 from, Vec2 to) {
        const Vec2 step = glm::normalize(to - from) * 16.0f;
        InputInjection::MouseButton(from, 0, true);
        Step();
        constexpr int kFrames = 8;
        for (int i = 0; i <= kFrames; ++i) {
            InputInjection::MouseMove(from + step + (to - from) * (static_cast<float>(i) / kFrames));
            Step();
        }
        InputInjection::MouseButton(to + step, 0, false);
        Step();
    }

    void PlayPartly() { Play(0, family.partial); }
    void PlayRest() { Play(family.partial, family.solution.size()); }

    static Ref<MinigameObserver> Observer() {
        const std::vector<Ref<MinigameObserver>>& observers = MinigameObserver::GetObserversList();
        return observers.empty() ? nullptr : observers.front();
    }

    Ref<MinigameController> Controller() const {
        return Find<MinigameController>(family.scene + "/" + family.controller);
    }

    bool Won() const { return Executed(family.scene, "Win"); }

    /// Active, every controller of its difficulty playing, and not won.
    void ExpectPlaying() {
        const Ref<MinigameObserver> observer = Observer();
        ASSERT_TRUE(observer);
        EXPECT_TRUE(observer->IsGameActive());
        for (const Ref<MinigameController>& controller : observer->GamesList()) {
            EXPECT_TRUE(controller && controller->IsStarted()) << controller->Owner().Name();
        }
        EXPECT_FALSE(Won());
    }

    /// The win is saved, the win sequence has taken the player out, and nothing is left locked.
    void ExpectWonAndGone() {
        EXPECT_TRUE(Won());
        EXPECT_TRUE(StepUntil([&] { return CurrentRoom() != family.scene && !CurrentRoom().empty(); }, 20));
        Settle();
        ExpectNoLockLeft();
        // The room after it shows no minigame control.
        const Ref<Adv::advGameplayMenu> menu =
            Adv::advGameplayMenuManager::Instance()->GetMenuComparer()->CurrentGameplayMenu();
        ASSERT_TRUE(menu);
        EXPECT_FALSE(menu->MinigameDifficultyGroup->IsActiveInHierarchy());
        EXPECT_FALSE(menu->SkipButton->IsActiveSelf());
    }

    void ExpectNoLockLeft() {
        const Ref<VX::GameManager> game = VX::GameManager::Instance();
        EXPECT_FALSE(game->IsGameplayLocked());
        EXPECT_FALSE(game->LockMove());
        EXPECT_FALSE(Adv::advActionsManager::GetInstance()->LockActionsExecute());
    }

    /// Where every object of the board lies, how it is turned and whether it shows, one line each.
    std::string Board() const {
        std::string text;
        Describe(Find(family.scene + "/" + family.controller), text);
        return text;
    }

    /// Effects that are still playing are no part of the board.
    static void Describe(Ref<SceneObject> object, std::string& text) {
        if (!object || object->GetComponent<VX::vxEffect>()) return;
        const Vec3 at = object->LocalPosition();
        text += fmt::format("{} {:.0f} {:.0f} {:.0f} {}\n", object->Name(), std::round(at.x), std::round(at.y),
                            std::round(object->LocalAngle()), object->IsActiveSelf());
        for (int i = 0; i < object->ChildCount(); ++i) Describe(object->Child(i), text);
    }

    // The gameplay menu's minigame buttons.

    void TapReset() {
        TapComponent<Minigames::ButtonResetMG>();
        Settle();
    }

    void ChooseDifficulty(Difficulty difficulty) {
        TapComponent<Minigames::ButtonDifficultyPanelMG>();
        StepSeconds(0.5);
        for (const Ref<Minigames::ButtonDifficultyMG>& stud : FindComponents<Minigames::ButtonDifficultyMG>()) {
            if (stud->MyDifficulty == difficulty) Tap(&stud->Owner());
        }
        Settle();
    }

    void TapSkipOnceCharged() {
        const std::vector<Ref<Minigames::SkipButtonNew>> found = FindComponents<Minigames::SkipButtonNew>();
        ASSERT_FALSE(found.empty());
        const Ref<Minigames::SkipButtonNew> skip = found.front();
        ASSERT_TRUE(StepUntil(
            [&] {
                return skip->Owner().IsActiveInHierarchy() &&
                       skip->CurrentState == VX::ButtonChargeVisual::ButtonChargeStates::Enable;
            },
            600));
        Tap(&skip->Owner());
    }

    /// A bonus panel with one replay slot, for this family's minigame.
    void WriteBonusPanels() const {
        WriteScene("BonusMaterials", fmt::format(R"({{
            "RootObject": {{"sceneType": "Interface"}},
            "children": {{
              "Camera": {{"position": [640, 360, -10],
                         "Camera": {{"Depth": 30, "CullingMask": "Panel", "Size": 360, "Clear": "Nothing"}}}},
              "Events": {{"EventSystem": {{}}, "PointerInputModule": {{}}, "EventSystemComponent": {{}}}},
              "Canvas": {{"layer": "Panel", "Canvas": {{"Mode": "ScreenCamera", "WorldCamera": "../Camera"}},
                         "CanvasScaler": {{"Mode": "ScaleWithScreenSize", "Match": "Expand"}},
                         "children": {{"Slot": {{"template": "Interface/Minigames/ReplaySlot",
                           "with": {{"Scene": "{}", "Observer": "Observer", "Title": "Bonus/ID_ReplayMinigame"}}}}}}}}
            }}}})",
                                                 family.scene));
        WriteScene("BonusMaterialsReplay", R"({"RootObject": {"sceneType": "Interface"}})");
    }
};

TEST_P(MinigameFamiliesTest, IsSolvedByPointerMovesAndNotBefore) {
    EnterMinigame();
    Play(0, family.solution.size() - 1);
    ExpectPlaying();
    Play(family.solution.size() - 1, family.solution.size());
    ExpectWonAndGone();
}

TEST_P(MinigameFamiliesTest, ARelaunchMidwayRestoresTheBoard) {
    EnterMinigame();
    PlayPartly();
    const std::string midway = Board();
    ComeBack();
    EXPECT_EQ(Board(), midway);
    ExpectPlaying();
    PlayRest();
    ExpectWonAndGone();
}

TEST_P(MinigameFamiliesTest, AResetStaysResetAfterARelaunch) {
    EnterMinigame();
    const std::string start = Board();
    PlayPartly();
    ASSERT_NE(Board(), start);
    TapReset();
    EXPECT_EQ(Board(), start);
    ComeBack();
    EXPECT_EQ(Board(), start);
    ExpectPlaying();
    Play(0, family.solution.size());
    ExpectWonAndGone();
}

TEST_P(MinigameFamiliesTest, AnotherDifficultyPlaysItsOwnBoardFromTheStart) {
    EnterMinigame();
    const std::string start = Board();
    PlayPartly();
    ChooseDifficulty(Difficulty::Casual);
    // The casual board is new, also after a relaunch: nothing of it is solved by itself.
    ExpectPlaying();
    EXPECT_NE(Observer()->GamesList().front(), Controller());
    ComeBack();
    ExpectPlaying();
    EXPECT_EQ(Observer()->CurrentDifficulty, static_cast<int32_t>(Difficulty::Casual));
    // Back at Hard, the board starts over.
    ChooseDifficulty(Difficulty::Hard);
    ExpectPlaying();
    EXPECT_EQ(Board(), start);
    Play(0, family.solution.size());
    ExpectWonAndGone();
}

TEST_P(MinigameFamiliesTest, ASkipWinsIt) {
    EnterMinigame();
    PlayPartly();
    TapSkipOnceCharged();
    EXPECT_TRUE(StepUntil([&] { return Won(); }, 20));
    ExpectWonAndGone();
}

TEST_P(MinigameFamiliesTest, AReplayLeavesTheRealProfileAlone) {
    EnterMinigame();
    PlayPartly();
    const std::string midway = Board();
    WriteBonusPanels();
    Relaunch();
    ToMainMenu();
    VX::GameScenesManager::Instance()->Load("BonusMaterials", /*isAdditive=*/true, /*manualRun=*/false,
                                            VX::RootObject::SceneType::Interface, /*sync=*/false);
    ASSERT_TRUE(StepUntil([] { return VX::ScenesLoader::IsSceneLoaded("BonusMaterials"); }, 10));
    Settle();
    TapComponent<Minigames::MinigameReplayButton>();
    ASSERT_TRUE(StepUntil([&] { return CurrentRoom() == family.scene; }, 20));
    Settle();
    // The replay starts from the beginning, and its win takes the player back to the bonus panels.
    ExpectPlaying();
    Play(0, family.solution.size());
    ASSERT_TRUE(StepUntil([] { return VX::ScenesLoader::IsSceneLoaded("BonusMaterialsReplay"); }, 30));
    Settle();
    ExpectNoLockLeft();
    EXPECT_FALSE(VX::GameManager::Instance()->IsSingleLevelMode());
    // The real game still has the board as the player left it, unsolved.
    EXPECT_FALSE(Won());
    StartRoom(family.scene);
    EXPECT_EQ(Board(), midway);
    ExpectPlaying();
}

INSTANTIATE_TEST_SUITE_P(Families, MinigameFamiliesTest, testing::ValuesIn(kFamilies),
                         [](const testing::TestParamInfo<Family>& info) { return info.param.name; });

} // namespace
