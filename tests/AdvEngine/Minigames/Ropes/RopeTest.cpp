#include "../PiecesFixture.h"

#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionMB.h"
#include "AdvEngine/Minigames/Base/MinigameObserver.h"
#include "AdvEngine/Minigames/Ropes/Rope.h"
#include "AdvEngine/Minigames/Ropes/RopeController.h"
#include "AdvEngine/Minigames/Ropes/RopeItem.h"
#include "AdvEngine/Minigames/Ropes/RopeRules.h"

using namespace Engine;
using Minigames::MinigameState;
using Minigames::Rope;
using Minigames::RopeController;
using Minigames::RopeItem;
namespace Rules = Minigames::RopeRules;

namespace {

TEST(RopeRules, SegmentsCrossWhereTheyShareAPoint) {
    struct Case {
        const char* what;
        Vec2 a, b, c, d;
        bool cross;
    };
    for (const Case& c : {
             Case{"an X", {0, 0}, {10, 10}, {0, 10}, {10, 0}, true},
             Case{"apart", {0, 0}, {10, 0}, {0, 5}, {10, 6}, false},
             Case{"would meet beyond an end", {0, 0}, {4, 4}, {0, 10}, {10, 0}, false},
             // Touching counts, at either segment's end.
             Case{"an end on the other", {5, 0}, {5, 5}, {0, 5}, {10, 5}, true},
             Case{"ends meeting", {0, 0}, {5, 5}, {5, 5}, {10, 0}, true},
             // Parallel: on one line they cross only where they overlap.
             Case{"parallel, two lines", {0, 0}, {10, 0}, {0, 1}, {10, 1}, false},
             Case{"one line, apart", {0, 0}, {4, 0}, {6, 0}, {10, 0}, false},
             Case{"one line, slanted and apart", {0, 0}, {2, 2}, {5, 5}, {7, 7}, false},
             Case{"one line, overlapping", {0, 0}, {6, 0}, {4, 0}, {10, 0}, true},
             Case{"one line, one inside the other", {0, 3}, {0, 10}, {0, 0}, {0, 20}, true},
             Case{"one line, end to end", {0, 0}, {5, 0}, {5, 0}, {9, 0}, true},
             // A rope of no length meets only the rope its point lies on.
             Case{"a point away from the rope", {3, 3}, {3, 3}, {0, 0}, {10, 0}, false},
             Case{"a point on the rope's line, beyond it", {20, 0}, {20, 0}, {0, 0}, {10, 0}, false},
             Case{"a point on the rope", {4, 0}, {4, 0}, {0, 0}, {10, 0}, true},
             Case{"the rope a point, the other long", {0, 0}, {10, 10}, {5, 5}, {5, 5}, true},
             Case{"two points apart", {1, 1}, {1, 1}, {2, 2}, {2, 2}, false},
             Case{"two points on one spot", {1, 1}, {1, 1}, {1, 1}, {1, 1}, true},
         }) {
        EXPECT_EQ(Rules::SegmentsCross(c.a, c.b, c.c, c.d), c.cross) << c.what;
        EXPECT_EQ(Rules::SegmentsCross(c.c, c.d, c.a, c.b), c.cross) << c.what << ", the other way round";
    }
}

TEST(RopeRules, ANodeIsPushedBackInsideOnEachAxis) {
    // The range runs from 0 to 100.
    for (const auto& [min, max, shift] : {std::tuple{10.0f, 30.0f, 0.0f},
                                          {-20, 0, 20},
                                          {90, 120, -20},
                                          {0, 100, 0},
                                          // Wider than the range and over both edges: its top ends on the top.
                                          {-10, 130, -20},
                                          // Wider, over the lower edge only: both edges are measured before the
                                          // push, so it ends on the lower edge, its top past the range.
                                          {-50, 80, 50}}) {
        EXPECT_FLOAT_EQ(Rules::ConfinementShift(0, 100, min, max), shift) << min << " to " << max;
    }
}

/// A rope of the board: its name and the nodes it joins, "" for none.
struct Tie {
    std::string name, from, to;
};

/// A board of four nodes at the corners of a square 200 wide round the screen's centre, A at the lower left and on
/// counter-clockwise, with the ropes tied, each listed by its ends. The rectangle keeps the nodes between x 340 and
/// 940 and y 160 and 560. `bare` names a node without a collider.
std::string Board(const std::vector<Tie>& ropes, std::string_view bare = "") {
    std::string children;
    for (const auto& [name, x, y] : {std::tuple{"A", 540, 260}, {"B", 740, 260}, {"C", 740, 460}, {"D", 540, 460}}) {
        std::string listed;
        for (const Tie& rope : ropes) {
            if (rope.from == name || rope.to == name)
                listed += (listed.empty() ? "\"../" : ", \"../") + rope.name + "\"";
        }
        children += fmt::format(R"("{}": {{"position": [{}, {}], {}
            "DragableObject": {{"ReturnBack": false, "enabled": false}},
            "RopeItem": {{"Ropes": [{}], "enabled": false}}}},)",
                                name, x, y, name == bare ? "" : R"("CircleCollider2D": {"Radius": 20},)", listed);
    }
    for (const Tie& rope : ropes) {
        const auto end = [](const std::string& node) { return node.empty() ? "null" : "\"../" + node + "\""; };
        children +=
            fmt::format(R"("{}": {{"Rope": {{"Item1": {}, "Item2": {}}}}},)", rope.name, end(rope.from), end(rope.to));
    }
    return fmt::format(R"(
    "Observer": {{"MinigameObserver": {{"Difficulties": [{{"Controllers": "../Ropes"}}], "MinigameAction": "Win"}},
                  "children": {{"Win": {{"advActionMB": {{"Action": "Actions#Win", "ManualExecute": true}}}}}}}},
    "Ropes": {{"RopeController": {{"Items": ["A", "B", "C", "D"], "MoveRect": "Rect"}},
      "children": {{{} "Rect": {{"position": [640, 360], "BoxCollider2D": {{"Size": [600, 400]}}}}}}}})",
                       children);
}

constexpr std::string_view kActions =
    R"({"$type": "Adv.advAction", "$name": "Win", "_name": "Win", "_sceneName": "Table"})";

/// The square's two diagonals, which cross.
const std::vector<Tie> kCrossed{{"AC", "A", "C"}, {"BD", "B", "D"}};

class RopeTest : public PiecesFixture {
protected:
    void OpenBoard(const std::vector<Tie>& ropes, std::string_view bare = "") { Open(Board(ropes, bare), kActions); }

    static Ref<RopeController> Controller() { return Find<RopeController>(Path("Ropes")); }
    static Ref<SceneObject> Node(std::string_view name) { return Find(Path("Ropes/" + std::string(name))); }
    static Ref<Rope> RopeAt(std::string_view name) { return Find<Rope>(Path("Ropes/" + std::string(name))); }
    static bool Won() { return Find<Adv::advActionMB>(Path("Observer/Win"))->Action()->IsExecuted(); }
    void Drag(std::string_view node, Vec2 to) { LayAt(Node(node)->Position2D(), to); }
};

// The square's two diagonals cross; its sides meet only at their nodes, which never counts.
TEST_F(RopeTest, CrossingRopesAreFlaggedAndTheBoardIsWonOnlyAtTheDropThatParts) {
    OpenBoard({{"AC", "A", "C"}, {"BD", "B", "D"}, {"AB", "A", "B"}, {"BC", "B", "C"}});
    EXPECT_TRUE(RopeAt("AC")->IsIntersection);
    EXPECT_TRUE(RopeAt("BD")->IsIntersection);
    EXPECT_FALSE(RopeAt("AB")->IsIntersection) << "ropes meeting at a node";
    EXPECT_FALSE(RopeAt("BC")->IsIntersection);
    EXPECT_EQ(Controller()->State(), MinigameState::Started);

    // D held out to the right of C: the flags follow the drag, the win waits for the drop.
    const Vec2 from = Node("D")->Position2D();
    InputInjection::MouseButton(from, 0, true);
    Step();
    for (const Vec2& at : {from + Vec2(16, 0), Vec2(700, 480), Vec2(900, 500)}) {
        InputInjection::MouseMove(at);
        Step();
    }
    EXPECT_FALSE(RopeAt("BD")->IsIntersection);
    EXPECT_EQ(Controller()->State(), MinigameState::Started);
    EXPECT_FALSE(Won());
    InputInjection::MouseButton(Vec2(900, 500), 0, false);
    Step(2);
    EXPECT_TRUE(Won());
}

TEST_F(RopeTest, ABoardAuthoredUntangledIsWonAtOnce) {
    OpenBoard({{"AB", "A", "B"}, {"CD", "C", "D"}});
    EXPECT_TRUE(Won());
}

// Two ropes on one line cross only where they overlap, unless they share a node; a rope drawn down to a point
// crosses only the rope it lies on.
TEST_F(RopeTest, RopesOnOneLineAndRopesOfNoLengthCrossOnlyWhereTheyTouch) {
    OpenBoard({{"AB", "A", "B"}, {"CD", "C", "D"}, {"BC", "B", "C"}});
    const auto crossed = [](Vec2 c, Vec2 d) {
        Node("C")->SetPosition2D(c);
        Node("D")->SetPosition2D(d);
        return Controller()->CheckIntersection();
    };
    EXPECT_FALSE(crossed({800, 260}, {900, 260})) << "on one line, apart";
    EXPECT_TRUE(crossed({700, 260}, {900, 260})) << "on one line, overlapping";
    EXPECT_TRUE(RopeAt("AB")->IsIntersection);
    EXPECT_FALSE(RopeAt("BC")->IsIntersection) << "along A-B, but tied to B";
    EXPECT_FALSE(crossed({640, 400}, {640, 400})) << "a point away from the rope";
    EXPECT_TRUE(crossed({640, 260}, {640, 260})) << "a point on the rope";
}

// A node dragged past the rectangle is held inside while it moves; a reset brings every node home.
TEST_F(RopeTest, NodesStayInsideTheRectangleAndAResetPutsThemBack) {
    OpenBoard(kCrossed);
    Drag("D", {1200, 700});
    EXPECT_NEAR(Node("D")->Position().x, 940 - 20, 0.01f);
    EXPECT_NEAR(Node("D")->Position().y, 560 - 20, 0.01f);
    EXPECT_TRUE(Won()) << "D out past C";
    EXPECT_FALSE(Find<RopeItem>(Path("Ropes/D"))->IsEnabled()) << "the won board takes no more drags";

    Controller()->ResetProgress();
    EXPECT_EQ(Node("D")->Position2D(), Vec2(540, 460));
}

TEST_F(RopeTest, ASkipLeavesTheNodesWhereTheyAre) {
    OpenBoard(kCrossed);
    Controller()->Skip();
    EXPECT_EQ(Node("D")->Position2D(), Vec2(540, 460));
    EXPECT_TRUE(RopeAt("AC")->IsIntersection);
}

// A rope with a missing end, or tied twice to one node, is named; the board still plays and is won.
TEST_F(RopeTest, ARopeWithoutTwoEndsIsNamedAndLeftOut) {
    ExpectError("rope Loose lacks a node");
    ExpectError("rope Twice is tied twice to A");
    OpenBoard({{"AC", "A", "C"}, {"BD", "B", "D"}, {"Loose", "B", ""}, {"Twice", "A", "A"}});
    EXPECT_FALSE(Won());
    Drag("D", {900, 500});
    EXPECT_TRUE(Won());
}

// A node without a collider cannot be held inside the rectangle: each move of it says so, and it still plays.
TEST_F(RopeTest, ANodeWithoutAColliderIsNamedAtEveryMove) {
    AllowErrors("D (Minigames.RopeItem): No Collider2D component");
    AllowErrors("HitTester: Collider not found, object = D");
    OpenBoard(kCrossed, "D");
    // Without a collider no pointer takes it: it is moved as other code moves a node.
    const Ref<RopeItem> node = Find<RopeItem>(Path("Ropes/D"));
    node->OnMoveStart.Raise(node);
    for (const Vec2& at : {Vec2(700, 480), Vec2(1200, 500)}) {
        Node("D")->SetPosition2D(at);
        node->OnMove.Raise(node);
    }
    node->OnMoveEnd.Raise(node);
    EXPECT_EQ(CountLogged("D (Minigames.RopeItem): No Collider2D component"), 2);
    EXPECT_EQ(Node("D")->Position2D(), Vec2(1200, 500)) << "not held inside";
    EXPECT_TRUE(Won());
}

} // namespace
