/*
 * Tests how a spring picture is picked and stretched to fill a gap, first on the bare rule and
 * then on a board with two coupled sliders. The board is built as JSON text from small helpers,
 * loaded by the fixture, and driven either by injected mouse input or by raising a slider's events
 * directly. Results are read back from the scene objects: the bars' heights, and which spring
 * picture is active with its centre and vertical scale. Input and actions are followed by stepped
 * frames before the scene is read.
 */
#include "../../AdvEngine/Minigames/PiecesFixture.h"

#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionMB.h"
#include "AdvEngine/Minigames/Puzzle/PuzzleSlider.h"
#include "_AddressableAssets/Part4_Admissions/SpringsRules.h"

#include <array>

using namespace Engine;
using Minigames::PuzzleSlider;
namespace SpringsRules = QV1::SpringsRules;

namespace {

TEST(SpringsRules, TheNearestLengthIsChosenTheFirstOfEqualsAndItIsStretchedToTheGap) {
    struct Case {
        std::vector<float> lengths;
        float gap;
        size_t index;
        float scale;
    };
    // In the first case the distances from 1.6 are 0.6, 0.4 and 1.4, so index 1 wins and the scale
    // is 1.6 / 2 = 0.8. In the second, 200 and 300 are both 50 away from 250, so the earlier one
    // is kept and stretched by 250 / 200 = 1.25. The last two show that the scale has no clamp at
    // these sizes: 0.4 and 3.
    for (const Case& c : {Case{{1, 2, 3}, 1.6f, 1, 0.8f}, Case{{200, 300, 100}, 250, 0, 1.25f},
                          Case{{100}, 40, 0, 0.4f}, Case{{1, 2, 3}, 9, 2, 3}}) {
        const std::optional<SpringsRules::Fit> fit = SpringsRules::Choose(c.lengths, c.gap);
        ASSERT_TRUE(fit) << c.gap;
        EXPECT_EQ(fit->index, c.index) << c.gap;
        EXPECT_FLOAT_EQ(fit->scale, c.scale) << c.gap;
    }
    // With no lengths there is nothing to fit, so the result is empty rather than index 0.
    EXPECT_FALSE(SpringsRules::Choose({}, 5));
}

/// A bar on an upright slot from y 200 to 600 with five stops, 100 apart, standing at the middle one.
std::string Bar(std::string_view name, int x, std::string_view more = "") {
    // Stops count from 0, so start 2 is 200 + 2 * 100 = 400, which matches the authored position.
    // `more` is pasted in after the last component, so it must bring its own leading comma.
    return fmt::format(
        R"("{0}": {{"position": [{1}, 400], "BoxCollider2D": {{"Size": [60, 60]}}, "DragableObject": {{}},
                          "TweenPath": {{"Points": [[{1}, 200], [{1}, 600]], "Local": true}},
                          "PuzzleSlider": {{"AlignToGrid": true, "StartPosition": 2, "TargetPosition": 5}} {2}}})",
        name, x, more);
}

/// A spring picture of natural length `length`.
std::string Picture(std::string_view name, int length) {
    return fmt::format(R"("{}": {{"position": [300, 0], "BoxCollider2D": {{"Size": [20, {}]}}, "Spring": {{}}}})", name,
                       length);
}

/// Bar A pushes bar B; A's spring hangs from the ledge at y 150, in pictures 200, 300 and 100 long, shown once the
/// action "Springs" has run.
std::string Lock() {
    return fmt::format(
        R"("Table": {{"position": [640, 360], "BoxCollider2D": {{"Size": [1280, 720]}}, "DropZone": {{}}}},
           "Observer": {{"MinigameObserver": {{"Difficulties": [{{"Controllers": "../Board"}}], "MinigameAction": "Win"}},
                        "children": {{"Win": {{"advActionMB": {{"Action": "Actions#Win", "ManualExecute": true}}}}}}}},
           "Board": {{"SliderController": {{"Sliders": ["A", "B"]}},
                     "SpringsState": {{"SetSptingsAction": "Set", "Springs": "Coil"}},
                     "children": {{{}, {},
                       "Ledge": {{"position": [400, 150]}},
                       "Set": {{"advActionMB": {{"Action": "Actions#Springs", "ManualExecute": true}}}},
                       "Coil": {{"Springs": {{"SpringsList": ["Middle", "Long", "Short"], "Item": "../A", "Edge": "../Ledge"}},
                                "children": {{{}, {}, {}}}}}}}}})",
        Bar("A", 400, R"(, "SpringItem": {"NearSliders": ["../B"]})"), Bar("B", 800), Picture("Middle", 200),
        Picture("Long", 300), Picture("Short", 100));
}

constexpr std::string_view kActions =
    R"({"$type": "Adv.advAction", "$name": "Win", "_name": "Win", "_sceneName": "Table"},
       {"$type": "Adv.advAction", "$name": "Springs", "_name": "Springs", "_sceneName": "Table"})";

// Inside this class the names Open and Bar hide the fixture's Open and the free function Bar,
// which is why the base call is qualified and why Lock, a free function, still builds its bars
// with the JSON helper.
class SpringsLockTest : public PiecesFixture {
protected:
    /// The lock, its springs shown or not yet.
    void Open(bool springs = true) {
        PiecesFixture::Open(Lock(), kActions);
        if (!springs) return;
        Find<Adv::advActionMB>(Path("Board/Set"))->Execute();
        Step();
    }

    static float Y(std::string_view path) { return Find(Path("Board/" + std::string(path)))->Position().y; }
    static Ref<PuzzleSlider> Bar(std::string_view name) {
        return Find<PuzzleSlider>(Path("Board/" + std::string(name)));
    }

    /// The spring shown, with its centre and its stretch.
    static std::string Spring() {
        // Every active picture is listed, so two springs shown at once would give a
        // comma-separated text and fail the comparisons, and none gives an empty string.
        std::string shown;
        for (const char* name : {"Middle", "Long", "Short"}) {
            const Ref<SceneObject> picture = Find(Path(std::string("Board/Coil/") + name));
            if (!picture->IsActiveSelf()) continue;
            shown += fmt::format("{}{} at {:.0f} x{:.3f}", shown.empty() ? "" : ", ", name, picture->Position().y,
                                 picture->LocalScale().y);
        }
        return shown;
    }
};

TEST_F(SpringsLockTest, ABarDraggedUpPushesItsNeighbourDownWhichSnapsOnlyWhenTheDragEnds) {
    Open();
    // The ledge is at 150 and bar A at 400, so the gap is 250, its centre (150 + 400) / 2 = 275,
    // and the stretch 250 / 200 = 1.25.
    EXPECT_EQ(Spring(), "Middle at 275 x1.250") << "a gap of 250 is as near 200 as 300: the first stays";
    const Vec2 from(400, 400);
    InputInjection::MouseButton(from, 0, true);
    Step();
    // This first move only gets the drag going: the pointer ends 96 above the press, yet the bar
    // is expected to rise by the 80 that follow.
    InputInjection::MouseMove(from + Vec2(0, 16));
    Step();
    for (int i = 1; i <= 4; ++i) {
        InputInjection::MouseMove(from + Vec2(0, 16 + 20 * i));
        Step();
    }
    const float up = Y("A") - 400;
    EXPECT_NEAR(up, 80, 1);
    EXPECT_NEAR(Y("B"), 400 - up, 0.01) << "the same distance the other way, between stops";
    // The expectation uses the measured rise, since that may be off by up to 1. For a rise of
    // exactly 80 the gap is 330, nearest to 300, the centre is 480 - 165 = 315 and the stretch 330
    // / 300 = 1.1.
    EXPECT_EQ(Spring(), fmt::format("Long at {:.0f} x{:.3f}", 400 + up - (250 + up) / 2, (250 + up) / 300));
    InputInjection::MouseButton(from + Vec2(0, 16 + 80), 0, false);
    // Gives both bars time to settle: A goes from about 480 to the stop at 500, B from about 320
    // to the one at 300.
    StepSeconds(1);
    EXPECT_FLOAT_EQ(Y("A"), 500);
    EXPECT_FLOAT_EQ(Y("B"), 300) << "snapped to its nearest stop once let go";
    // The slider's own position is a fraction of its path: (300 - 200) / 400 = 0.25.
    EXPECT_FLOAT_EQ(Bar("B")->Position(), 0.25f);
    EXPECT_EQ(Spring(), "Long at 325 x1.167") << "the spring followed the bar's own snap";
}

TEST_F(SpringsLockTest, AMoveNotBegunByTheHandLeavesTheNeighbourButTheSpringFollows) {
    Open();
    const Ref<PuzzleSlider> a = Bar("A");
    // The events are raised in the order of a real drag but with no pointer pressed. Position 0
    // puts A at y 200, leaving a gap of 50, so the picture of 100 is halved and centred at 175.
    a->OnMoveBegin.Raise(a);
    a->SetCurrentPosition(0.0f);
    a->OnMove.Raise(a);
    a->OnMoveEnd.Raise(a);
    Step();
    EXPECT_FLOAT_EQ(Y("B"), 400);
    EXPECT_EQ(Spring(), "Short at 175 x0.500");
}

TEST_F(SpringsLockTest, TheSpringsShowOnlyOnceTheirActionHasRun) {
    Open(/*springs=*/false);
    const Ref<SceneObject> coil = Find(Path("Board/Coil"));
    EXPECT_FALSE(coil->IsActiveSelf());
    Find<Adv::advActionMB>(Path("Board/Set"))->Execute();
    Step();
    EXPECT_TRUE(coil->IsActiveSelf());
    // The action is not executed again after this reload, so the coil can only be active because
    // of the saved state.
    Reopen(Lock());
    EXPECT_TRUE(Find(Path("Board/Coil"))->IsActiveSelf()) << "the action is saved, and so is what it shows";
}

} // namespace
