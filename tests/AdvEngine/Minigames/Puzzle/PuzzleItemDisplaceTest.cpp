#include "../PiecesFixture.h"

#include "AdvEngine/Minigames/Puzzle/PuzzleItemDisplace.h"
#include "AdvEngine/Minigames/Puzzle/PuzzlePiece.h"
#include "Engine/Physics/Collider2D.h"

using namespace Engine;
using Minigames::PuzzlePiece;

namespace {

/// Four loose pieces of 100 by 100 on a table under the whole screen, and one already placed, that push each other
/// aside when dropped. Each loose piece lies at its marker, its place far off at the top; D's place is on the right.
constexpr std::string_view kTable = R"(
    "Picture": {"position": [640, 360], "PuzzleController": {"MovingObjects": ["A", "B", "C", "D", "Placed"]},
                "PuzzleItemDisplace": {"dragItem": ["A", "B", "C", "D", "Placed"]@BOUNDS@},
                "children": {
      "Table": {"BoxCollider2D": {"Size": [1200, 600]}, "DropZone": {}},
      "A": {"position": [0, 250], "BoxCollider2D": {"Size": [100, 100]}, "DragableObject": {"ReturnBack": false},
            "PuzzlePiece": {"StartPosition": "../AStart"}},
      "AStart": {"position": [-500, 200]},
      "B": {"position": [-300, 250], "BoxCollider2D": {"Size": [100, 100]}, "DragableObject": {"ReturnBack": false},
            "PuzzlePiece": {"StartPosition": "../BStart"}},
      "BStart": {"position": [0, 0]},
      "C": {"position": [-150, 250], "BoxCollider2D": {"Size": [100, 100]}, "DragableObject": {"ReturnBack": false},
            "PuzzlePiece": {"StartPosition": "../CStart"}},
      "CStart": {"position": [-500, -150]},
      "D": {"position": [500, 0], "BoxCollider2D": {"Size": [100, 100]}, "DragableObject": {"ReturnBack": false},
            "PuzzlePiece": {"StartPosition": "../DStart"}},
      "DStart": {"position": [450, 200]},
      "Placed": {"position": [300, -150], "BoxCollider2D": {"Size": [100, 100]},
                 "DragableObject": {"ReturnBack": false}, "PuzzlePiece": {"isPlaced": true}}}})";

class PuzzleItemDisplaceTest : public PiecesFixture {
protected:
    void OpenTable(std::string_view bounds = R"(, "ScreenBounds": "Table")") {
        std::string table(kTable);
        table.replace(table.find("@BOUNDS@"), 8, bounds);
        Open(table);
    }

    static Ref<SceneObject> Piece(std::string_view piece) { return Find(Path("Picture/" + std::string(piece))); }
    static Vec2 At(std::string_view piece) { return Piece(piece)->Position2D(); }
    static void Put(std::string_view piece, Vec2 at) { Piece(piece)->SetPosition(Vec3(at, 0)); }
    static Bounds BoxOf(std::string_view piece) { return Piece(piece)->GetComponent<Collider2D>()->WorldBounds(); }
    static Ref<PuzzleItemDisplace> Displace() { return Find<PuzzleItemDisplace>(Path("Picture")); }
    void Drop(std::string_view piece, Vec2 to) { LayAt(At(piece), to); }
};

TEST_F(PuzzleItemDisplaceTest, ADroppedPieceSendsTheOneItCoversDiagonallyAsideOnItsOwnSideAndItGlides) {
    OpenTable();
    const Vec2 b = At("B");
    Drop("A", b + Vec2(-30, -20));
    ASSERT_EQ(At("A"), b + Vec2(-30, -20));
    EXPECT_LT(glm::length(At("B") - b), 60.0f) << "it glides from where it lay";
    StepSeconds(0.5);
    // Beside A, up and to the right, where B already lay from it.
    EXPECT_EQ(At("B"), At("A") + Vec2(100, 100));
    EXPECT_FALSE(IsSaved("B_X")) << "a push is not saved";
}

TEST_F(PuzzleItemDisplaceTest, APieceDroppedSquarelyAboveAnotherSendsItToTheNearestFreePlace) {
    OpenTable();
    const Vec2 b = At("B");
    Drop("A", b + Vec2(0, 40));
    StepSeconds(0.5);
    EXPECT_FALSE(BoxOf("B").Intersects(BoxOf("A")));
    EXPECT_LT(glm::length(At("B") - b), 200.0f) << "near where it lay";
    EXPECT_TRUE(Displace()->CheckIfPointInScreen(At("B"), Vec2(50, 50)));
}

TEST_F(PuzzleItemDisplaceTest, APieceDroppedOntoAPlacedOneGoesBack) {
    OpenTable();
    const Vec2 start = At("C");
    const Vec2 placed = At("Placed");
    Drop("C", placed + Vec2(-40, 30));
    StepSeconds(0.5);
    EXPECT_EQ(At("C"), start);
    EXPECT_EQ(At("Placed"), placed) << "a placed piece is never pushed";
}

// A piece snapping onto its place lies against its placed neighbour: it stays, and only a loose piece it covers moves.
TEST_F(PuzzleItemDisplaceTest, APieceSnappedBesideAPlacedNeighbourStaysAndPushesTheLooseOneAway) {
    OpenTable();
    const Vec2 place = Find(Path("Picture"))->Position2D() + Vec2(500, 0);
    ASSERT_NE(At("D"), place);
    // B lies on D's place, and the placed piece's corner touches it.
    Put("Placed", place + Vec2(-100, -100));
    Put("B", place + Vec2(20, -10));
    Drop("D", place);
    StepSeconds(0.5);
    EXPECT_TRUE(Find<PuzzlePiece>(Path("Picture/D"))->isPlaced);
    EXPECT_EQ(At("D"), place);
    EXPECT_FALSE(BoxOf("B").Intersects(BoxOf("D")));
}

TEST_F(PuzzleItemDisplaceTest, AGlideEndsInsideTheScreenBounds) {
    OpenTable();
    // Sent up past the table's top edge, though still on the screen: its centre stops on the edge.
    const float top = BoxOf("Table").max.y;
    Put("B", {840, top - 55});
    Drop("A", At("B") + Vec2(-30, -40));
    StepSeconds(0.5);
    EXPECT_EQ(At("B"), Vec2(910, top));
}

TEST_F(PuzzleItemDisplaceTest, WithoutScreenBoundsAGlideGoesWhereThePushPutIt) {
    OpenTable("");
    Put("B", {840, 605});
    Drop("A", At("B") + Vec2(-30, -40));
    StepSeconds(0.5);
    EXPECT_EQ(At("B"), Vec2(910, 665)) << "not drawn to the world's origin";
}

TEST_F(PuzzleItemDisplaceTest, AnItemWithoutItsColliderIsNamedAndLeftOut) {
    ExpectError("Dragitem boxCollider null Bare");
    AllowErrors("HitTester: Collider not found, object = Bare");
    Open(R"("Picture": {"PuzzleItemDisplace": {"dragItem": ["Bare", "A"]}, "children": {
                 "Bare": {"DragableObject": {}},
                 "A": {"BoxCollider2D": {"Size": [10, 10]}, "DragableObject": {}}}})");
    EXPECT_EQ(Displace()->colliderItem.size(), 2u);
    EXPECT_FALSE(Displace()->colliderItem[0]);
}

} // namespace
