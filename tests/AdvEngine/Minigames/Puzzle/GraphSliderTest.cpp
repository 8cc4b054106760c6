/*
 * Checks name tags that slide along rails between studs, first through the pure rules for targets
 * and drops, then on boards built from JSON and played with injected taps and drags. StudJson,
 * RailJson and TagJson make the parts, Row and Board put them together, and the fixture's Open
 * keeps the text so that Reopen can load the same board in a relaunched game. A tag's CurrentPoint
 * and a stud's Slider describe one link from its two ends, and many tests check both. Tags travel
 * over several frames, so Tap and Drag step a second before anything is read.
 */
#include "../PiecesFixture.h"

#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionMB.h"
#include "AdvEngine/Minigames/Base/MinigameObserver.h"
#include "AdvEngine/Minigames/Puzzle/GraphSlider.h"
#include "AdvEngine/Minigames/Puzzle/GraphSliderRules.h"
#include "AdvEngine/Minigames/Puzzle/SliderGraph.h"
#include "AdvEngine/VXEngine/Input/DropZone.h"

#include <cmath>

using namespace Engine;
using Minigames::GraphSlider;
using Minigames::SliderPoint;
namespace Rules = Minigames::GraphSliderRules;

namespace {

TEST(GraphSliderRules, ClosedWaysNeighbouringTargetsAndTheDropsEnd) {
    // Toward a held Point2 a third of the way, never past the middle; toward a held Point1 the same from the far end.
    EXPECT_FLOAT_EQ(Rules::TrimTargetForClosedWay(0.9f, 1), 0.3f);
    // A third of 1.8 would be 0.6, so the cap at the middle gives 0.5. From the far end, 0.1 lies
    // 0.9 away and a third of that leaves 1 - 0.3 = 0.7.
    EXPECT_FLOAT_EQ(Rules::TrimTargetForClosedWay(1.8f, 1), 0.5f);
    EXPECT_FLOAT_EQ(Rules::TrimTargetForClosedWay(0.1f, -1), 0.7f);
    EXPECT_FLOAT_EQ(Rules::TrimTargetForClosedWay(-0.9f, -1), 0.5f);

    struct Case {
        int toNext, toCurrent;
        float fraction, local;
    };
    // The next path met at the current one's Point2 runs on above 1, at its Point1 below 0, counted from the end
    // where the two meet.
    for (const Case& c : {Case{1, -1, 0.25f, 1.25f}, Case{1, 1, 0.25f, 1.75f}, Case{-1, -1, 0.25f, -0.25f},
                          Case{-1, 1, 0.25f, -0.75f}}) {
        // With toNext 1 the result is 1 plus the distance from the meeting end. A fraction of 0.25
        // is 0.25 away when the next path is met at its Point1 (toCurrent -1), giving 1.25, and
        // 0.75 away when met at its Point2, giving 1.75. With toNext -1 the same distances are
        // taken below 0.
        EXPECT_FLOAT_EQ(Rules::LocalTarget(c.toNext, c.toCurrent, c.fraction), c.local) << c.toNext << c.toCurrent;
    }

    // Near an end, or on another path: the nearer end. In the middle of its own path: the end beyond the target.
    EXPECT_EQ(Rules::DropEnd(/*onCurrentPath=*/true, 0.1f, 0.5f), 0);
    EXPECT_EQ(Rules::DropEnd(true, 0.85f, 0.9f), 1);
    // The first number is where the drop lies, the second where the tag is. From 0.2 to 0.3 it is
    // rising, so it ends at 1; from 0.75 to 0.7 it is falling, so it ends at 0. Off the current
    // path the second number plays no part: 0.6 gives 1 although the other is 0.1.
    EXPECT_EQ(Rules::DropEnd(true, 0.3f, 0.2f), 1) << "moving on toward Point2, though Point1 is nearer";
    EXPECT_EQ(Rules::DropEnd(true, 0.7f, 0.75f), 0);
    EXPECT_EQ(Rules::DropEnd(/*onCurrentPath=*/false, 0.3f, 0.9f), 0);
    EXPECT_EQ(Rules::DropEnd(false, 0.6f, 0.1f), 1);
}

/// A stud at (x, y) of the board, with its rails.
std::string StudJson(std::string_view name, int x, int y, std::string_view rails) {
    // The rails come as ready JSON list entries, quotes included, so a caller can pass several or
    // a null.
    return fmt::format(R"("{}": {{"position": [{}, {}], "SliderPoint": {{"Paths": [{}]}}}})", name, x, y, rails);
}

/// A rail from one stud to another, the line between their places.
std::string RailJson(std::string_view from, Vec2 a, std::string_view to, Vec2 b) {
    // The rail has no position of its own and neither has the board, so its local points are the
    // same numbers as the studs' places. They have to match the studs, with Point1 at the first
    // point and Point2 at the last, for fractions to run from 0 at Point1 to 1 at Point2.
    return fmt::format(R"("{0}_{1}": {{"TweenPath": {{"Points": [[{2}, {3}], [{4}, {5}]], "Local": true}},
                         "SliderPath": {{"Point1": "../{0}", "Point2": "../{1}", "Path": "."}}}})",
                       from, to, a.x, a.y, b.x, b.y);
}

/// A name tag on the stud `at` that belongs on `target`.
std::string TagJson(std::string_view name, std::string_view at, std::string_view target) {
    // No position is given, as the tag is placed by its CurrentPoint.
    return fmt::format(R"("{}": {{"CircleCollider2D": {{"Radius": 30}}, "ClickableObject": {{"Priority": 2}},
                          "DragableObject": {{"Priority": 3, "allowClickClick": false}},
                          "GraphSlider": {{"CurrentPoint": "../{}", "TargetPoint": "../{}"}}}})",
                       name, at, target);
}

// The same places are written out as numbers in Row's studs; change both together, or the rails no
// longer end on the studs.
constexpr Vec2 kA{200, 500}, kJ{400, 500}, kB{600, 500}, kS{400, 300};

/// A row of studs A, J, B with a siding S below J. One starts on A and belongs on B, Two the other way round.
std::string Row(std::string_view oneAt = "A", std::string_view twoAt = "B") {
    return fmt::format("{}, {}, {}, {}, {}, {}, {}, {}, {}", StudJson("A", 200, 500, R"("../A_J")"),
                       StudJson("J", 400, 500, R"("../A_J", "../J_B", "../J_S")"),
                       StudJson("B", 600, 500, R"("../J_B")"), StudJson("S", 400, 300, R"("../J_S")"),
                       RailJson("A", kA, "J", kJ), RailJson("J", kJ, "B", kB), RailJson("J", kJ, "S", kS),
                       TagJson("One", oneAt, "B"), TagJson("Two", twoAt, "A"));
}

std::string Board(std::string_view children, std::string_view sliders = R"("One", "Two")") {
    // The table's drop zone is 1280 by 720 round (640, 360), so it lies under all the studs and
    // hears a drop on any of them.
    return fmt::format(
        R"("Table": {{"position": [640, 360], "BoxCollider2D": {{"Size": [1280, 720]}}, "DropZone": {{}}}},
           "Observer": {{"MinigameObserver": {{"Difficulties": [{{"Controllers": "../Board"}}], "MinigameAction": "Win"}},
                        "children": {{"Win": {{"advActionMB": {{"Action": "Actions#Win", "ManualExecute": true}}}}}}}},
           "Board": {{"SliderController": {{"Sliders": [{}], "SetRightPositionsOnSkip": true}},
                     "children": {{{}}}}})",
        sliders, children);
}

constexpr std::string_view kActions =
    R"({"$type": "Adv.advAction", "$name": "Win", "_name": "Win", "_sceneName": "Table"})";

class GraphSliderTest : public PiecesFixture {
protected:
    // Hides the fixture's own Open and has to run before Reopen, which loads whatever board_
    // holds.
    void Open(const std::string& children, std::string_view sliders = R"("One", "Two")") {
        board_ = Board(children, sliders);
        PiecesFixture::Open(board_, kActions);
    }

    // Saved studs outlive the relaunch. They are looked up under the scene name Table, so the name
    // must stay the same.
    void Reopen() {
        Start(/*relaunch=*/true);
        LoadScene(fmt::format(R"({{"RootObject": {{"sceneType": "GameLevel"}}, "children": {{
            "Camera": {{"position": [640, 360, -10], "Camera": {{"Size": 360}}}}, {}}}}})",
                              board_),
                  "Table");
        Step(3);
    }

    void Tap(std::string_view name) {
        const Vec2 at = Find(Path("Board/" + std::string(name)))->Position2D();
        InputInjection::MouseButton(at, 0, true);
        Step();
        InputInjection::MouseButton(at, 0, false);
        StepSeconds(1);
    }

    // Starts from where the tag lies now, so drags can follow one another without the test
    // tracking its place.
    void Drag(std::string_view name, Vec2 to) {
        LayAt(Find(Path("Board/" + std::string(name)))->Position2D(), to);
        StepSeconds(1);
    }

    static Ref<GraphSlider> Tag(std::string_view name) { return Find<GraphSlider>(Path("Board/" + std::string(name))); }
    static Ref<SliderPoint> Stud(std::string_view name) {
        return Find<SliderPoint>(Path("Board/" + std::string(name)));
    }
    static Vec2 At(std::string_view name) { return Find(Path("Board/" + std::string(name)))->Position2D(); }
    // Follows CurrentPoint without a check, so it is for tags that have been placed on a stud.
    static std::string On(std::string_view tag) { return Tag(tag)->CurrentPoint->Owner().Name(); }
    static std::string Saved(std::string_view tag) {
        return VX::Profile::LoadLocalVar<std::string>(std::string(tag), "Table");
    }
    static bool Won() { return Find<Adv::advActionMB>(Path("Observer/Win"))->Action()->IsExecuted(); }
    static Ref<Minigames::MinigameObserver> Observer() { return Find<Minigames::MinigameObserver>(Path("Observer")); }

    std::string board_;
};

TEST_F(GraphSliderTest, ATapSendsATagAlongItsOnlyRailToAFreeStudAndNowhereWhenThereAreTwo) {
    Open(Row());
    Tap("One");
    EXPECT_EQ(On("One"), "J") << "its one rail leads to J, which is free";
    EXPECT_EQ(At("One"), kJ);
    EXPECT_EQ(Saved("One"), "J");
    // The stud has to know its tag as well, since that is what makes it held for the others.
    EXPECT_EQ(Stud("J")->Slider, Tag("One"));
    EXPECT_FALSE(Stud("A")->Slider) << "the stud left behind is free";
    EXPECT_EQ(On("Two"), "B") << "a tap on One moves nothing else";
    Tap("Two");
    EXPECT_EQ(On("Two"), "B") << "its one rail leads to a held stud";
    // From J three rails lead on: B is held by Two, while A and S are free.
    Tap("One");
    EXPECT_EQ(On("One"), "J") << "A and S both free: the tap does not choose";
}

TEST_F(GraphSliderTest, ADragCarriesATagAcrossJunctionsAndTheBoardIsWonWithEachOnItsBed) {
    Open(Row());
    Drag("One", kS);
    EXPECT_EQ(On("One"), "S") << "from A over J into the siding, in one drag";
    EXPECT_EQ(At("One"), kS);
    // The order matters: One waits in the siding, which frees J for Two to pass over, and Two's
    // leaving B frees the bed One needs last.
    Drag("Two", kA);
    EXPECT_EQ(On("Two"), "A");
    EXPECT_FALSE(Won());
    Drag("One", kB);
    EXPECT_EQ(On("One"), "B");
    StepSeconds(1);
    EXPECT_TRUE(Won());
    EXPECT_FALSE(Tag("One")->drag->IsEnabled()) << "the tags are let go of at the win";
    Tap("Two");
    EXPECT_EQ(On("Two"), "A") << "and take no taps";
}

TEST_F(GraphSliderTest, ADropInTheMiddleOfARailGoesOnTheWayTheTagWasGoing) {
    Open(Row());
    Tap("One");
    // Let go a third of the way down the siding, nearer J: it goes on to S.
    Drag("One", Vec2(400, 430));
    EXPECT_EQ(On("One"), "S");
}

TEST_F(GraphSliderTest, ATagDraggedTowardAHeldStudGoesAThirdOfTheWayAndTurnsBack) {
    Open(Row());
    Tap("One");
    ASSERT_EQ(On("One"), "J");
    const Vec2 from = At("One");
    InputInjection::MouseButton(from, 0, true);
    Step();
    // The farthest reach is gathered frame by frame, because the tag ends where it began and its
    // last place would not show how far it went.
    float farthest = from.x;
    for (int i = 1; i <= 12; ++i) {
        InputInjection::MouseMove(from + Vec2(200.0f * static_cast<float>(i) / 12 + 16, 0));
        Step();
        farthest = std::max(farthest, At("One").x);
    }
    EXPECT_GT(farthest, kJ.x + 20) << "it goes a little way in";
    // The rail from J to B is 200 long, so a third ends at about 466.7; 1 is left for rounding.
    EXPECT_LE(farthest, kJ.x + 200.0f / 3 + 1) << "no more than a third of the rail to B";
    InputInjection::MouseButton(kB, 0, false);
    StepSeconds(1.5);
    EXPECT_EQ(On("One"), "J") << "back to the free end";
    EXPECT_EQ(At("One"), kJ);
    EXPECT_EQ(Stud("B")->Slider, Tag("Two"));
}

// Let go where no drop zone hears it, a tag still settles on a stud rather than stop on the rail.
TEST_F(GraphSliderTest, ATagLetGoWhereNoDropIsHeardStillSettlesOnAStud) {
    Open(Row());
    Find<VX::DropZone>(Path("Table"))->SetEnabled(false);
    // 130 of 200 along the rail is 0.65, so J is the nearer end as well as the one ahead.
    Drag("One", Vec2(330, 500));
    EXPECT_EQ(On("One"), "J") << "let go past the middle of its rail";
    EXPECT_EQ(At("One"), kJ);
    Drag("One", Vec2(400, 430));
    EXPECT_EQ(On("One"), "S") << "and it still moves";
}

// Two saved on B, its stud authored on J where One has just been loaded: Two must not free J from under One.
TEST_F(GraphSliderTest, ATagLoadedAwayFromItsAuthoredStudLeavesItToTheTagNowOnIt) {
    Open(Row("A", "J"));
    // Written once the first load is over, for the relaunch to read. One is loaded first and takes
    // J; Two then moves from its authored J to B, and may clear J's Slider only if it still names
    // Two.
    VX::Profile::SaveLocalVar("One", std::string("J"), "Table");
    VX::Profile::SaveLocalVar("Two", std::string("B"), "Table");
    Reopen();
    EXPECT_EQ(On("One"), "J");
    EXPECT_EQ(On("Two"), "B");
    EXPECT_EQ(Stud("J")->Slider, Tag("One"));
    EXPECT_FALSE(Stud("A")->Slider);
    // So J is a held stud to Two: dragged toward it, Two turns back rather than share it.
    Drag("Two", kJ);
    EXPECT_EQ(On("Two"), "B");
    EXPECT_EQ(At("Two"), kB);
}

TEST_F(GraphSliderTest, ASavedStudNoLongerOnTheBoardStartsTheTagOnItsAuthoredOne) {
    Open(Row());
    VX::Profile::SaveLocalVar("One", std::string("Gone"), "Table");
    Reopen();
    ExpectError("GraphSlider: saved point 'Gone' is not on the board; the slider starts over [Table/Board/One");
    EXPECT_EQ(On("One"), "A");
    EXPECT_EQ(At("One"), kA);
    // The fallback is saved in place of the lost name, so the next launch finds a stud that
    // exists.
    EXPECT_EQ(Saved("One"), "A");
    Tap("One");
    EXPECT_EQ(On("One"), "J") << "placed with its rails: it still moves";
}

TEST_F(GraphSliderTest, AResetPutsEveryTagBackOnItsAuthoredStudAndIsSaved) {
    Open(Row());
    Drag("One", kS);
    Drag("Two", kJ);
    Observer()->ResetProgress();
    // Two frames are enough: the tags are put back at once and do not travel along the rails.
    Step(2);
    EXPECT_EQ(On("One"), "A");
    EXPECT_EQ(On("Two"), "B");
    EXPECT_EQ(At("Two"), kB);
    EXPECT_EQ(Stud("S")->Slider, nullptr);
    EXPECT_EQ(Stud("J")->Slider, nullptr);
    // The relaunch shows that the reset replaced the saved S and J, which would otherwise come
    // back here.
    Reopen();
    EXPECT_EQ(On("One"), "A");
    EXPECT_EQ(On("Two"), "B");
    Tap("One");
    EXPECT_EQ(On("One"), "J");
}

// A hub with twelve rails: every one of them is a candidate, at the hub and on any spoke.
TEST_F(GraphSliderTest, AStudWithMoreThanTenRailsSteersOntoAnyOfThem) {
    constexpr Vec2 hub{640, 400};
    std::string rails, children;
    for (int i = 0; i < 12; ++i) {
        const float angle = static_cast<float>(i) * 6.2831853f / 12;
        // The spokes stand 30 degrees apart. Ends are rounded because StudJson takes whole
        // numbers, and the rail gets the same rounded end, so the two meet. P11, at 330 degrees,
        // lies at (640 + 217, 400 - 125) = (857, 275).
        const Vec2 end = hub + Vec2(std::round(250 * std::cos(angle)), std::round(250 * std::sin(angle)));
        const std::string name = fmt::format("P{}", i);
        rails += fmt::format(R"({}"../Hub_{}")", i ? ", " : "", name);
        children +=
            StudJson(name, static_cast<int>(end.x), static_cast<int>(end.y), fmt::format(R"("../Hub_{}")", name)) +
            ", " + RailJson("Hub", hub, name, end) + ", ";
    }
    children += StudJson("Hub", 640, 400, rails) + ", " + TagJson("One", "Hub", "P11");
    // The single tag belongs on P11, the last rail in the hub's list, so reaching it needs a
    // search past the tenth entry and also wins the board.
    Open(children, R"("One")");
    EXPECT_EQ(Tag("One")->PathsCount(), 12);
    const Vec2 last = At("P11");
    Drag("One", last);
    EXPECT_EQ(On("One"), "P11");
    EXPECT_TRUE(Won());
}

TEST_F(GraphSliderTest, BrokenLinksAreReportedByNameAndTheBoardCanStillBeSkipped) {
    // Loose lists an empty rail and one without Point2, Lost has neither stud set, and Odd has a
    // place but no target. Row stays whole beside them, so the faults are met on an otherwise
    // working board.
    const std::string children =
        Row() + ", " + StudJson("Loose", 900, 500, R"(null, "../Half")") +
        R"(, "Half": {"TweenPath": {"Points": [[900, 500], [1000, 500]], "Local": true},
                      "SliderPath": {"Point1": "../Loose", "Path": "."}})" +
        R"(, "Lost": {"GraphSlider": {}}, "Odd": {"GraphSlider": {"CurrentPoint": "../Loose"}})";
    Open(children, R"("One", "Two", "Lost", "Odd")");
    ExpectError("GraphSlider: CurrentPoint is not set; the slider cannot be placed [Table/Board/Lost");
    ExpectError("GraphSlider: TargetPoint is not set; the slider is never right [Table/Board/Lost");
    ExpectError("GraphSlider: TargetPoint is not set; the slider is never right [Table/Board/Odd");
    AllowErrors("Loose: path == null [Table/Board/Loose");
    AllowErrors("Half: points == null [Table/Board/Half");
    EXPECT_EQ(On("Odd"), "Loose");
    EXPECT_EQ(Tag("Odd")->PathsCount(), 0) << "neither the empty entry nor the half rail";
    // Lost and Odd can never be right, having no target, so the skip must reach the win without
    // waiting for them.
    Observer()->Skip();
    EXPECT_TRUE(StepUntil([] { return Won(); }, 5));
}

} // namespace
