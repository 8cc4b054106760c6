#include "../PiecesFixture.h"

#include "AdvEngine/Minigames/Grid/GridController.h"
#include "AdvEngine/Minigames/Grid/GridItemComposite.h"

using namespace Engine;
using Minigames::GridController;
using Minigames::GridItem;
using Minigames::GridItemComposite;

namespace {

/// A board of 4 by 3 cells of 100 whose bottom-left corner is at (340, 210). "Ell" covers its origin cell, the one to
/// the right of it and the one above that; the post stands in the fourth cell of the ell's square, which the ell
/// leaves free. "Hollow" is a top object without children.
constexpr std::string_view kBoard = R"(
    "Board": {"position": [340, 210],
              "GridController": {"CellCountX": 4, "CellCountY": 3, "CellSizeX": 100, "CellSizeY": 100,
                                 "Items": ["Ell", "Post", "Hollow"]},
              "children": {
      "Zone": {"position": [200, 150], "BoxCollider2D": {"Size": [400, 300]}, "DropZone": {}},
      "Ell": {"position": [100, 100], "BoxCollider2D": {"Size": [200, 200]}, "DragableObject": {},
              "GridItemComposite": {"controller": "..", "SizeX": 2, "SizeY": 2, "Anchor": "Center"},
              "children": {
        "Foot": {"position": [-50, -50], "BoxCollider2D": {"Size": [100, 100]},
                 "GridItemComposite": {"controller": "../..", "Anchor": "Center"}},
        "Heel": {"position": [50, -50], "BoxCollider2D": {"Size": [100, 100]},
                 "GridItemComposite": {"controller": "../..", "Anchor": "Center"}},
        "Shin": {"position": [50, 50], "BoxCollider2D": {"Size": [100, 100]},
                 "GridItemComposite": {"controller": "../..", "Anchor": "Center"}}}},
      "Post": {"position": [50, 150], "BoxCollider2D": {"Size": [100, 100]}, "DragableObject": {},
               "GridItem": {"controller": "..", "Anchor": "Center"}},
      "Hollow": {"position": [350, 250], "BoxCollider2D": {"Size": [100, 100]},
                 "GridItemComposite": {"controller": "..", "Anchor": "Center"}}}})";

class GridItemCompositeTest : public PiecesFixture {
protected:
    static Ref<GridController> Board() { return Find<GridController>(Path("Board")); }
    static Ref<GridItem> Item(std::string_view path) { return Find<GridItem>(Path("Board/" + std::string(path))); }
    /// Which object's name each cell holds, row by row from the top; "." for an empty cell.
    static std::string Cells() {
        std::string rows;
        for (int y = Board()->CellCountY - 1; y >= 0; --y) {
            for (int x = 0; x < Board()->CellCountX; ++x) {
                const Ref<GridItem> item = Board()->GetItemAtGrid(x, y);
                rows += item ? item->Owner().Name().substr(0, 1) : ".";
            }
            rows += y > 0 ? "/" : "";
        }
        return rows;
    }

    /// Takes the item and draws it by `by`, a step behind the pointer as under a real hand, then lets go.
    void Slide(std::string_view name, Vec2 by) {
        const Vec2 from = Item(name)->Owner().Position2D();
        const Vec2 step = glm::normalize(by) * 16.0f;
        InputInjection::MouseButton(from, 0, true);
        Step();
        for (int i = 0; i <= 8; ++i) {
            InputInjection::MouseMove(from + step + by * (static_cast<float>(i) / 8.0f));
            Step();
        }
        InputInjection::MouseButton(from + step + by, 0, false);
        StepSeconds(0.5);
    }
};

TEST_F(GridItemCompositeTest, TheCellsOfTheShapeHoldItsChildrenAndTheShapeMovesAsOne) {
    Open(kBoard);
    EXPECT_EQ(Cells(), "..../PS../FH..") << "the ell's square leaves the post's cell free; the hollow holds nothing";
    EXPECT_EQ(Item("Ell/Shin")->X, 1);
    EXPECT_EQ(Item("Ell/Shin")->Y, 1);
    EXPECT_EQ(Item("Ell/Heel")->GetItem(), Item("Ell"));
    EXPECT_TRUE(Item("Ell/Foot")->IsSameItem(Item("Ell/Shin")));
    EXPECT_FALSE(Item("Ell/Foot")->IsSameItem(Item("Post"))) << "a plain item is never part of a shape";

    // One cell to the right, over its own heel's cell: nothing of itself blocks it.
    Slide("Ell", {100, 0});
    EXPECT_EQ(Cells(), "..../P.S./.FH.");
    EXPECT_EQ(Item("Ell")->X, 1);
    EXPECT_EQ(Item("Ell/Shin")->Owner().Position2D(), Vec2(340 + 250, 210 + 150));
    // Further right its square would leave the board: it stops at the edge.
    Slide("Ell", {200, 0});
    EXPECT_EQ(Cells(), "..../P..S/..FH");
    Ref<GridItem> partner;
    EXPECT_FALSE(Board()->CanMoveItemTo(Item("Ell"), 3, 0, partner));
    EXPECT_FALSE(Board()->CanMoveItemTo(Item("Ell"), 2, 2, partner)) << "its shin would stand above the board";
    EXPECT_TRUE(Board()->CanMoveItemTo(Item("Ell"), 2, 1, partner)) << "the hollow holds no cell to block its shin";
    EXPECT_TRUE(Board()->CanMoveItemTo(Item("Ell"), 1, 1, partner)) << "up beside the post: its free corner is there";

    // Reopened, the shape stands where it was left, its children with it.
    Reopen(kBoard);
    EXPECT_EQ(Cells(), "..../P..S/..FH");
}

TEST_F(GridItemCompositeTest, OneWithBothAParentAndChildrenSaysSoAndActsAsAChild) {
    ExpectError("OddGridItemComposite - Либо Parent должен быть null либо Childs.count == 0");
    Open(R"(
    "Board": {"position": [340, 210],
              "GridController": {"CellCountX": 2, "CellCountY": 1, "CellSizeX": 100, "CellSizeY": 100,
                                 "Items": ["Top", "Odd"]},
              "children": {
      "Top": {"position": [100, 50], "BoxCollider2D": {"Size": [200, 100]},
              "GridItemComposite": {"controller": "..", "SizeX": 2, "Anchor": "Center"},
              "children": {"Half": {"position": [50, 0], "BoxCollider2D": {"Size": [100, 100]},
                                    "GridItemComposite": {"controller": "../..", "Anchor": "Center"}}}},
      "Odd": {"position": [50, 50], "BoxCollider2D": {"Size": [100, 100]},
              "GridItemComposite": {"controller": "..", "Parent": "../Top", "Childs": ["../Top/Half"]}}}})");
    EXPECT_EQ(Cells(), ".H") << "the odd one places nothing of its own";
    EXPECT_FALSE(IsSaved("Odd_X"));
    EXPECT_TRUE(IsSaved("Top_X"));
}

} // namespace
