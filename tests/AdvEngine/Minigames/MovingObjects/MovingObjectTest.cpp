#include "../PiecesFixture.h"

#include "AdvEngine/Minigames/MovingObjects/MovingObject.h"
#include "AdvEngine/Minigames/MovingObjects/MovingObjectsController.h"
#include "Engine/Graphics/Renderer.h"

using namespace Engine;
using Minigames::MovingObject;
using Minigames::MovingObjectsController;

namespace {

/// Three cards on a board that takes drops: A and B draw alone, C is a card of two layers (paper and ink) with no
/// picture of its own. Dragged cards stay on the board. Bare has neither a collider nor a picture.
constexpr std::string_view kBoard = R"(
    "Board": {"position": [640, 360], "BoxCollider2D": {"Size": [800, 500]}, "DropZone": {},
              "MovingObjectsController": {"MovingObjects": ["A", "B", "C", "Bare"], "MoveRect": "."},
              "children": {
      "A": {"position": [-200, 0], "SpriteRenderer": {"SortingOrder": 1}, "BoxCollider2D": {"Size": [100, 100]},
            "DragableObject": {"ReturnBack": false}, "MovingObject": {}},
      "B": {"position": [0, 0], "SpriteRenderer": {"SortingOrder": 2}, "BoxCollider2D": {"Size": [100, 100]},
            "DragableObject": {"ReturnBack": false}, "MovingObject": {}},
      "C": {"position": [200, 0], "BoxCollider2D": {"Size": [100, 100]},
            "DragableObject": {"ReturnBack": false}, "MovingObject": {},
            "children": {"Paper": {"SpriteRenderer": {"SortingOrder": 3}},
                         "Ink": {"SpriteRenderer": {"SortingOrder": 4}}}},
      "Bare": {"MovingObject": {}}}})";

class MovingObjectTest : public PiecesFixture {
protected:
    void SetUp() override { Open(kBoard); }

    static Ref<MovingObject> Piece(std::string_view name) {
        return Find<MovingObject>(Path("Board/" + std::string(name)));
    }
    static int Order(std::string_view path) {
        return Find<Renderer>(Path("Board/" + std::string(path)))->SortingOrder();
    }
    static Vec2 Local(std::string_view name) { return Piece(name)->Owner().LocalPosition2D(); }
};

TEST_F(MovingObjectTest, ADropOnTheBoardIsSavedAndBringsThePieceToTheFront) {
    LayAt("Board/A", {500, 250});
    EXPECT_EQ(Local("A"), Vec2(-140, -110));
    EXPECT_EQ(Saved("A_X"), -140);
    EXPECT_EQ(Saved("A_Y"), -110);
    // The pieces that lay above step down by their own bands; A takes the room at the top.
    EXPECT_EQ(Order("A"), 3);
    EXPECT_EQ(Order("B"), 1);
    EXPECT_EQ(Order("C/Paper"), 1);
    EXPECT_EQ(Order("C/Ink"), 2);
    EXPECT_EQ(VX::Profile::LoadLocalVar<int32_t>("A_sort", "Table"), 3);
    EXPECT_EQ(VX::Profile::LoadLocalVar<int32_t>("C_sort", "Table"), 2);
    // The piece drawn on top wins the touch.
    EXPECT_EQ(Piece("A")->GetDragObj()->Priority(), 3);
    EXPECT_EQ(Piece("C")->GetDragObj()->Priority(), 2);

    // The topmost piece brought to the front again changes nothing.
    LayAt("Board/A", {520, 250});
    EXPECT_EQ(Order("A"), 3);
    EXPECT_EQ(Order("B"), 1);
}

TEST_F(MovingObjectTest, ADropWhereNoZoneIsCountsForNothing) {
    Find<MovingObjectsController>(Path("Board"))->MoveRect = nullptr;
    LayAt("Board/B", {640, 700});
    EXPECT_EQ(Local("B"), Vec2(0, 340)) << "left where it was let go";
    EXPECT_FALSE(IsSaved("B_X"));
    EXPECT_EQ(Order("B"), 2);
    EXPECT_FALSE(IsSaved("B_sort"));
}

TEST_F(MovingObjectTest, ADropThatReturnsIsNoMove) {
    Piece("B")->GetDragObj()->ReturnBack = true;
    LayAt("Board/B", {700, 200});
    EXPECT_EQ(Local("B"), Vec2(0, 0));
    EXPECT_FALSE(IsSaved("B_X"));
    EXPECT_EQ(Order("B"), 2);
}

TEST_F(MovingObjectTest, ADraggedPieceStaysInsideTheBoard) {
    // The board reaches from 240 to 1040 and from 110 to 610; the piece is 100 wide.
    LayAt("Board/A", {1200, 40});
    EXPECT_EQ(Piece("A")->Owner().Position2D(), Vec2(990, 160));
    EXPECT_EQ(Saved("A_X"), 350);

    // A piece without a collider cannot be kept in.
    ExpectError("No Collider2D component");
    Piece("Bare")->OnObjectMove.Raise(Piece("Bare"));
}

TEST_F(MovingObjectTest, PositionAndOrderComeBackAfterARelaunchAndAResetGoesToTheAuthoredPlace) {
    LayAt("Board/A", {500, 250});
    Start(/*relaunch=*/true);
    LoadScene(fmt::format(R"({{"RootObject": {{"sceneType": "GameLevel"}}, "children": {{
        "Camera": {{"position": [640, 360, -10], "Camera": {{"Size": 360}}}}, {}}}}})",
                          kBoard),
              "Table");
    Step(2);
    EXPECT_EQ(Local("A"), Vec2(-140, -110));
    EXPECT_EQ(Order("A"), 3);
    EXPECT_EQ(Order("C/Ink"), 2);
    EXPECT_EQ(Piece("A")->GetDragObj()->Priority(), 3);

    // A reset goes to where the piece was authored, not where it was loaded, and saves that.
    Find<MovingObjectsController>(Path("Board"))->OnResetProgress();
    EXPECT_EQ(Local("A"), Vec2(-200, 0));
    EXPECT_EQ(Saved("A_X"), -200);

    // Once a story action has stored a reset place, a reset goes there.
    LayAt("Board/B", {700, 200});
    Piece("B")->SaveActivateLocalPosition();
    LayAt("Board/B", {400, 500});
    Piece("B")->Reset();
    EXPECT_EQ(Local("B"), Vec2(60, -160));
}

TEST_F(MovingObjectTest, WithoutSavingThePositionTheOrderIsStillKept) {
    Piece("A")->SaveEnabled = false;
    LayAt("Board/A", {500, 250});
    EXPECT_FALSE(IsSaved("A_X"));
    EXPECT_TRUE(IsSaved("A_sort"));
    Piece("A")->SaveActivateLocalPosition();
    EXPECT_TRUE(IsSaved("A_actX"));
}

TEST_F(MovingObjectTest, APieceSortsAsOneBandOfItsLayersOrOfNothing) {
    EXPECT_EQ(Piece("C")->GetSortingOrdersCount(), 2);
    EXPECT_EQ(Piece("C")->GetMaxSortingOrder(), 4);
    Piece("C")->SetSortingOrder(10);
    EXPECT_EQ(Order("C/Paper"), 9);
    EXPECT_EQ(Order("C/Ink"), 10);

    const Ref<MovingObject> bare = Piece("Bare");
    EXPECT_EQ(bare->GetSortingOrdersCount(), 0);
    EXPECT_EQ(bare->GetMaxSortingOrder(), 0);
    bare->SaveSort();
    EXPECT_EQ(VX::Profile::LoadLocalVar<int32_t>("Bare_sort", "Table"), 0);
    EXPECT_TRUE(IsSaved("Bare_sort"));
}

} // namespace
