#include "../PiecesFixture.h"

#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionMB.h"
#include "AdvEngine/Minigames/Base/MinigameObserver.h"
#include "AdvEngine/Minigames/Puzzle/PuzzleSlider.h"
#include "AdvEngine/Minigames/Puzzle/SliderController.h"
#include "AdvEngine/Minigames/Puzzle/SliderRules.h"
#include "AdvEngine/VXEngine/Input/DropZone.h"

using namespace Engine;
using Minigames::MinigameState;
using Minigames::PuzzleSlider;
using Minigames::SliderController;
namespace SliderRules = Minigames::SliderRules;

namespace {

TEST(SliderRules, StopsTargetsAndTheGlideOntoATarget) {
    struct Case {
        bool grid;
        float fraction;
        int32_t target;
        bool right;
    };
    // Five stops; a free slider aimed at 50 within 10 points; -1 anywhere.
    for (const Case& c : {Case{true, 0.70f, 4, true}, Case{true, 0.70f, 3, false}, Case{true, 0.62f, 3, true},
                          Case{true, 0.625f, 4, true}, Case{true, 0, 1, true}, Case{false, 0.42f, 50, true},
                          Case{false, 0.58f, 50, true}, Case{false, 0.35f, 50, false}, Case{false, 0.6f, 50, false},
                          Case{true, 0.3f, -1, true}, Case{false, 7, -1, true}}) {
        EXPECT_EQ(SliderRules::IsInTarget(c.grid, c.fraction, 5, c.target, 10), c.right)
            << (c.grid ? "grid " : "free ") << c.fraction << " for " << c.target;
    }
    EXPECT_FLOAT_EQ(SliderRules::StopFraction(SliderRules::NearestStop(0.70f, 5), 5), 0.75f);
    EXPECT_FLOAT_EQ(SliderRules::SnapSeconds(0.70f, 0.75f, 0.2f, 5), 0.04f);
    EXPECT_EQ(SliderRules::StopFraction(3, 1), 0) << "a path of one stop has only its start";
    EXPECT_EQ(SliderRules::SavedPercent(0.374f), 37);
    EXPECT_EQ(SliderRules::SavedPercent(0.375f), 38);
    EXPECT_FALSE(SliderRules::SkipFraction(/*grid=*/true, -1, 5)) << "a slider right anywhere is not moved";
    EXPECT_FLOAT_EQ(*SliderRules::SkipFraction(/*grid=*/true, 4, 5), 0.75f);
    EXPECT_FLOAT_EQ(*SliderRules::SkipFraction(/*grid=*/false, 50, 5), 0.5f);

    // A glide of 0.1 s from 0.42 onto 0.50, in a frame of a third of a second and in short ones: it ends on the
    // target exactly, either way.
    const float speed = (0.5f - 0.42f) / 0.1f;
    const SliderRules::GlideStep longFrame = SliderRules::Glide(0.42f, 0.5f, speed, 1 / 3.0f);
    EXPECT_TRUE(longFrame.arrived);
    EXPECT_EQ(longFrame.fraction, 0.5f);
    SliderRules::GlideStep step{0.42f, false};
    int frames = 0;
    while (!step.arrived && frames < 10) step = SliderRules::Glide(step.fraction, 0.5f, speed, 1 / 30.0f), ++frames;
    EXPECT_EQ(step.fraction, 0.5f);
    EXPECT_EQ(frames, 3);
    EXPECT_TRUE(SliderRules::Glide(0.58f, 0.5f, -speed, 1 / 3.0f).arrived);
    EXPECT_EQ(SliderRules::Glide(0.5f, 0.5f, 0, 1 / 30.0f).fraction, 0.5f);
}

/// A slider at `x` of the row y = 500 whose path runs from x 200 to 600 in its board's space: fraction f lies at
/// x = 200 + 400 f.
std::string Slider(std::string_view name, int x, std::string_view fields, bool withPath = true) {
    return fmt::format(R"("{}": {{"position": [{}, 500], "BoxCollider2D": {{"Size": [60, 60]}}, "DragableObject": {{}},
                          {} "PuzzleSlider": {{{}}}}})",
                       name, x, withPath ? R"("TweenPath": {"Points": [[200, 500], [600, 500]], "Local": true},)" : "",
                       fields);
}

/// A board of three sliders: Grid snaps to five stops and wants the fourth; Free wants 50 and glides onto it; Any is
/// right anywhere. A table-sized drop zone lies behind them.
std::string Board(std::string_view extra = "", std::string_view gridFields = "") {
    return fmt::format(
        R"("Table": {{"position": [640, 360], "BoxCollider2D": {{"Size": [1280, 720]}}, "DropZone": {{}}}},
           "Observer": {{"MinigameObserver": {{"Difficulties": [{{"Controllers": "../Board"}}], "MinigameAction": "Win"}},
                        "children": {{"Win": {{"advActionMB": {{"Action": "Actions#Win", "ManualExecute": true}}}}}}}},
           "Board": {{"SliderController": {{"Sliders": ["Grid", "Free", "Any"{}], "SetRightPositionsOnSkip": true}},
                     "children": {{{}, {}, {}{}}}}})",
        extra.empty() ? "" : R"(, "Extra")",
        Slider("Grid", 200,
               fmt::format(R"("AlignToGrid": true, "StartPosition": 0, "TargetPosition": 4{})", gridFields)),
        Slider("Free", 200, R"("StartPosition": 10, "TargetPosition": 50, "AlignToTarget": true)"),
        Slider("Any", 300, R"("TargetPosition": -1)"), extra.empty() ? "" : ", " + std::string(extra));
}

constexpr std::string_view kActions =
    R"({"$type": "Adv.advAction", "$name": "Win", "_name": "Win", "_sceneName": "Table"})";

class SliderBoardTest : public PiecesFixture {
protected:
    void Open(std::string_view extra = "", std::string_view gridFields = "") {
        PiecesFixture::Open(Board(extra, gridFields), kActions);
    }

    /// Quits, starts again on the same data and loads the board as it was.
    void Reopen(std::string_view gridFields = "") { Reload(Board("", gridFields)); }

    void Reload(std::string_view children) {
        Start(/*relaunch=*/true);
        LoadScene(fmt::format(R"({{"RootObject": {{"sceneType": "GameLevel"}}, "children": {{
            "Camera": {{"position": [640, 360, -10], "Camera": {{"Size": 360}}}}, {}}}}})",
                              children),
                  "Table");
        Step(3);
    }

    /// Drags the slider so that it is let go at x on its row, and lets it settle.
    void SlideTo(std::string_view name, float x) {
        LayAt(Find(Path("Board/" + std::string(name)))->Position2D(), Vec2(x, 500));
        StepSeconds(0.5);
    }

    static Ref<PuzzleSlider> Sl(std::string_view name) {
        return Find<PuzzleSlider>(Path("Board/" + std::string(name)));
    }
    static float X(std::string_view name) { return Find(Path("Board/" + std::string(name)))->Position().x; }
    static Ref<SliderController> Controller() { return Find<SliderController>(Path("Board")); }
    static Ref<Minigames::MinigameObserver> Observer() { return Find<Minigames::MinigameObserver>(Path("Observer")); }
    static bool Won() { return Find<Adv::advActionMB>(Path("Observer/Win"))->Action()->IsExecuted(); }
    static int32_t SavedPercent(std::string_view name) {
        return VX::Profile::LoadLocalVar<int32_t>(std::string(name), "Table");
    }
};

TEST_F(SliderBoardTest, AGridSliderSnapsToItsNearestStopAndAFreeOneGlidesOntoItsTarget) {
    Open();
    EXPECT_FLOAT_EQ(X("Grid"), 200) << "stop 0";
    EXPECT_FLOAT_EQ(X("Free"), 240) << "10 per cent";
    EXPECT_EQ(SavedPercent("Free"), 10) << "the start is saved at once";

    // Let go at 0.70 of its path, the grid slider snaps to 0.75, the fourth stop: its target.
    SlideTo("Grid", 480);
    EXPECT_FLOAT_EQ(Sl("Grid")->Position(), 0.75f);
    EXPECT_FLOAT_EQ(X("Grid"), 500);
    EXPECT_EQ(SavedPercent("Grid"), 75);
    EXPECT_FALSE(Won());

    // The free slider let go at 0.45 is near enough: it glides onto 0.50, even over a frame far longer than the
    // glide, and the board is won.
    Time::SetScale(10);
    SlideTo("Free", 380);
    Time::SetScale(1);
    StepSeconds(0.5);
    EXPECT_EQ(Sl("Free")->Position(), 0.5f);
    EXPECT_FLOAT_EQ(X("Free"), 400);
    EXPECT_TRUE(Sl("Free")->IsInTargetPosition());
    EXPECT_TRUE(Won());
    EXPECT_FALSE(VX::GameManager::Instance()->IsGameplayLocked()) << "the glide let go of the game";
    for (const char* name : {"Grid", "Free", "Any"}) {
        EXPECT_FALSE(Sl(name)->drag->IsEnabled()) << name << " after the win";
    }
}

TEST_F(SliderBoardTest, ASliderOffItsTargetLeavesTheBoardUnsolved) {
    Open();
    SlideTo("Grid", 500);
    SlideTo("Free", 330);
    EXPECT_NEAR(Sl("Free")->Position(), 0.33f, 0.02f) << "too far from 50 to glide";
    EXPECT_FALSE(Won());
    SlideTo("Free", 400);
    EXPECT_TRUE(Won());
}

// Let go where no drop zone lies, a slider goes back to where the drag began, and counts from there: not at the target
// it was carried past.
TEST_F(SliderBoardTest, ASliderLetGoWhereNoDropIsHeardGoesBackAndCountsFromThere) {
    Open();
    SlideTo("Grid", 500);
    Find<VX::DropZone>(Path("Table"))->SetEnabled(false);
    SlideTo("Free", 400);
    EXPECT_FLOAT_EQ(X("Free"), 240) << "back where the drag began";
    EXPECT_FLOAT_EQ(Sl("Free")->Position(), 0.1f);
    EXPECT_FALSE(Sl("Free")->IsInTargetPosition());
    Find<VX::DropZone>(Path("Table"))->SetEnabled(true);
    SlideTo("Any", 250);
    EXPECT_FALSE(Won()) << "the board is tested with the free slider where it stands";
}

TEST_F(SliderBoardTest, TheSavedPlaceComesBackAndAResetIsSaved) {
    Open();
    SlideTo("Grid", 400);
    ASSERT_EQ(SavedPercent("Grid"), 50);
    VX::Profile::SaveLocalVar("Free", 37, "Table");
    Reopen();
    EXPECT_FLOAT_EQ(Sl("Grid")->Position(), 0.5f);
    EXPECT_FLOAT_EQ(Sl("Free")->Position(), 0.37f) << "whatever its start says";
    EXPECT_FLOAT_EQ(X("Free"), 348);

    Observer()->ResetProgress();
    EXPECT_FLOAT_EQ(X("Grid"), 200);
    EXPECT_FLOAT_EQ(X("Free"), 240);
    EXPECT_EQ(SavedPercent("Grid"), 0);
    Reopen();
    EXPECT_FLOAT_EQ(X("Grid"), 200) << "the reset was saved";
    EXPECT_TRUE(Sl("Grid")->drag->IsEnabled());
}

TEST_F(SliderBoardTest, ASliderThatDoesNotSaveStartsOverOnEveryLoad) {
    Open("", R"(, "SaveEnabled": false)");
    SlideTo("Grid", 400);
    EXPECT_FALSE(IsSaved("Grid"));
    Reopen(R"(, "SaveEnabled": false)");
    EXPECT_FLOAT_EQ(X("Grid"), 200);
}

TEST_F(SliderBoardTest, ASliderLockedAtItsTargetTakesNoMoreDrags) {
    Open("", R"(, "CanChangeWinPosition": false)");
    SlideTo("Grid", 490);
    ASSERT_FLOAT_EQ(X("Grid"), 500);
    EXPECT_FALSE(Sl("Grid")->drag->IsEnabled());
    SlideTo("Grid", 250);
    EXPECT_FLOAT_EQ(X("Grid"), 500);
    Reopen(R"(, "CanChangeWinPosition": false)");
    EXPECT_FALSE(Sl("Grid")->drag->IsEnabled()) << "also after a reload";
}

// Solved while the minigame waits for another action, the board is saved solved; reloaded, it must still win once
// that action runs, though none of its sliders can be moved again.
TEST_F(SliderBoardTest, ABoardReloadedSolvedIsWonOnceItsActionToWinRuns) {
    const std::string lamp = R"(, {"$type": "Adv.advAction", "$name": "Lamp", "_name": "Lamp", "_sceneName": "Table"})";
    const auto board = [] {
        std::string text = Board("", R"(, "CanChangeWinPosition": false)");
        const std::string win = R"("MinigameAction": "Win")";
        text.replace(text.find(win), win.size(), win + R"(, "ActionToWin": "Lamp")");
        const std::string zone = R"("Win": {"advActionMB": {"Action": "Actions#Win", "ManualExecute": true}})";
        text.replace(text.find(zone), zone.size(),
                     zone + R"(, "Lamp": {"advActionMB": {"Action": "Actions#Lamp", "ManualExecute": true}})");
        return text;
    }();
    PiecesFixture::Open(board, std::string(kActions) + lamp);
    SlideTo("Grid", 500);
    SlideTo("Free", 400);
    ASSERT_EQ(Controller()->State(), MinigameState::TryFinish);
    ASSERT_FALSE(Won());
    Reload(board);
    EXPECT_FALSE(Sl("Grid")->drag->IsEnabled());
    Find<Adv::advActionMB>(Path("Observer/Lamp"))->Execute();
    StepSeconds(1.5);
    EXPECT_TRUE(Won());
}

TEST_F(SliderBoardTest, ASkipPutsEverySliderOnItsTargetAndLeavesOneRightAnywhereWhereItIs) {
    Open();
    SlideTo("Any", 260);
    const float any = X("Any");
    Observer()->Skip();
    StepSeconds(2);
    EXPECT_TRUE(Won());
    EXPECT_FLOAT_EQ(Sl("Grid")->Position(), 0.75f);
    EXPECT_TRUE(Sl("Grid")->IsInTargetPosition());
    EXPECT_FLOAT_EQ(X("Free"), 400);
    EXPECT_FLOAT_EQ(X("Any"), any) << "not carried to a fraction below 0";
    EXPECT_GE(Sl("Any")->Position(), 0);
}

TEST_F(SliderBoardTest, BadDataIsReportedByNameAndTheBoardCanStillBeSkipped) {
    const std::string board = fmt::format(
        R"("Table": {{"position": [640, 360], "BoxCollider2D": {{"Size": [1280, 720]}}, "DropZone": {{}}}},
           "Observer": {{"MinigameObserver": {{"Difficulties": [{{"Controllers": "../Board"}}], "MinigameAction": "Win"}},
                        "children": {{"Win": {{"advActionMB": {{"Action": "Actions#Win", "ManualExecute": true}}}}}}}},
           "Board": {{"SliderController": {{"Sliders": ["Grid", "Pathless", "Single", null]}}, "children": {{{}, {}, {}}}}})",
        Slider("Grid", 200, R"("AlignToGrid": true, "StartPosition": 1, "TargetPosition": 4)"),
        Slider("Pathless", 640, R"("AlignToGrid": true, "TargetPosition": 9)", /*withPath=*/false),
        Slider("Single", 300, R"("AlignToGrid": true, "GridPoints": 1, "TargetPosition": 1)"));
    // Each load reports the authored faults; the saved one only the second.
    ExpectError("SliderController Board: slider 3 is not set [Table/Board", 2);
    ExpectError("PuzzleSlider: no path of two points or more to slide along [Table/Board/Pathless", 2);
    ExpectError("PuzzleSlider: Invalid value for TargetPosition: 9 [Table/Board/Pathless", 2);
    ExpectError("PuzzleSlider: GridPoints < 2 : 1 [Table/Board/Single", 2);
    ExpectError("PuzzleSlider: saved place 250 is not a percentage; the slider starts over [Table/Board/Grid");
    PiecesFixture::Open(board, kActions);
    VX::Profile::SaveLocalVar("Grid", 250, "Table");
    Reload(board);
    EXPECT_FLOAT_EQ(X("Grid"), 300) << "the saved 250 is refused, and the slider starts at stop 1";
    EXPECT_FALSE(Sl("Pathless")->drag->IsEnabled()) << "nothing to slide along";
    SlideTo("Pathless", 300);
    EXPECT_FLOAT_EQ(X("Pathless"), 640);
    Observer()->Skip();
    StepSeconds(2);
    EXPECT_TRUE(Won());
}

} // namespace
