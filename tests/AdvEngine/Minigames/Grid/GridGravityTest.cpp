#include "../PiecesFixture.h"

#include "AdvEngine/Minigames/Base/MinigameObserver.h"
#include "AdvEngine/Minigames/Grid/GridController.h"
#include "AdvEngine/Minigames/Grid/GridFreeItem.h"
#include "AdvEngine/Minigames/Grid/GridGravity.h"
#include "AdvEngine/Minigames/Grid/GridItem.h"
#include "AdvEngine/Minigames/Grid/RotateInGrid.h"

using namespace Engine;
using Minigames::GridController;
using Minigames::GridItem;

namespace {

/// A shelf of 3 by 3 cells of 100, its bottom-left corner at (490, 210). The sled slides along the bottom row and
/// falls by no rule; the two boxes stand on it and fall when it goes; the loose box is authored in the air. The sled
/// watches the cell it starts on, and shows the mark while that cell is free.
constexpr std::string_view kShelf = R"(
    "Observer": {"MinigameObserver": {"Difficulties": [{"Controllers": ["../Board"]}], "MinigameAction": "Win"},
                 "children": {"Win": {"advActionMB": {"Action": "Actions#Win", "ManualExecute": true}}}},
    "Board": {"position": [490, 210],
              "GridController": {"CellCountX": 3, "CellCountY": 3, "CellSizeX": 100, "CellSizeY": 100,
                                 "Items": ["Sled", "Lower", "Upper", "Loose"]},
              "children": {
      "Zone": {"position": [150, 150], "BoxCollider2D": {"Size": [300, 300]}, "DropZone": {}},
      "Mark": {"position": [50, 50]},
      "Sled": {"position": [50, 50], "BoxCollider2D": {"Size": [100, 100]}, "DragableObject": {},
               "GridItem": {"controller": "..", "Anchor": "Center", "LockYMove": true},
               "GridFreeItem": {"ShowObject": "../Mark"}},
      "Lower": {"position": [50, 150], "BoxCollider2D": {"Size": [100, 100]}, "DragableObject": {},
                "GridItem": {"controller": "..", "Anchor": "Center"}, "GridGravity": {}},
      "Upper": {"position": [50, 250], "BoxCollider2D": {"Size": [100, 100]}, "DragableObject": {},
                "GridItem": {"controller": "..", "Anchor": "Center"}, "GridGravity": {}},
      "Loose": {"position": [250, 250], "BoxCollider2D": {"Size": [100, 100]}, "DragableObject": {},
                "GridItem": {"controller": "..", "Anchor": "Center"}, "GridGravity": {}}}})";

/// A turntable over a board of 2 by 2 cells of 100 whose bottom-left corner is at (540, 260); it carries the two
/// blocks of the bottom row. It is solved with block A top right, two turns away.
constexpr std::string_view kTurntable = R"(
    "Observer": {"MinigameObserver": {"Difficulties": [{"Controllers": ["../Board"]}], "MinigameAction": "Win"},
                 "children": {"Win": {"advActionMB": {"Action": "Actions#Win", "ManualExecute": true}}}},
    "Board": {"position": [540, 260],
              "GridController": {"CellCountX": 2, "CellCountY": 2, "CellSizeX": 100, "CellSizeY": 100,
                                 "Items": ["A", "B"], "ReachPositionWin": true},
              "children": {
      "A": {"position": [50, 50], "BoxCollider2D": {"Size": [100, 100]},
            "GridItem": {"controller": "..", "Anchor": "Center", "TargetPositionX": 1, "TargetPositionY": 1}},
      "B": {"position": [150, 50], "BoxCollider2D": {"Size": [100, 100]},
            "GridItem": {"controller": "..", "Anchor": "Center"}},
      "Rotator": {"position": [100, 100], "CircleCollider2D": {"Radius": 30}, "ClickableObject": {"Priority": 5},
                  "RotateInGrid": {"ItemsToRotate": ["../A", "../B"]}}}})";

constexpr std::string_view kActions =
    R"({"$type": "Adv.advAction", "$name": "Win", "_name": "Win", "_sceneName": "Table"})";

class GridGravityTest : public PiecesFixture {
protected:
    static Ref<GridItem> Item(std::string_view name) { return Find<GridItem>(Path("Board/" + std::string(name))); }
    static Ref<GridController> Board() { return Find<GridController>(Path("Board")); }
    /// Where the item stands in cells, and whether the board agrees.
    static std::pair<int, int> CellOf(std::string_view name) {
        const Ref<GridItem> item = Item(name);
        EXPECT_TRUE(item->bInGrid) << name;
        EXPECT_EQ(Board()->GetItemAtGrid(item->X, item->Y), item) << name;
        return {item->X, item->Y};
    }
    static Vec2 At(std::string_view name) { return Item(name)->Owner().Position2D(); }

    void Slide(std::string_view name, Vec2 by) {
        LayAt(At(name), At(name) + by);
        StepSeconds(0.6);
    }

    void Tap(Vec2 point) {
        InputInjection::MouseButton(point, 0, true);
        Step();
        InputInjection::MouseButton(point, 0, false);
        Step();
    }

    void Reopen(std::string_view board) {
        Start(/*relaunch=*/true);
        LoadScene(fmt::format(R"({{"RootObject": {{"sceneType": "GameLevel"}}, "children": {{
            "Camera": {{"position": [640, 360, -10], "Camera": {{"Size": 360}}}}, {}}}}})",
                              board),
                  "Table");
        Step(3);
    }
};

using Cells = std::pair<int, int>;

TEST_F(GridGravityTest, BoxesFallIntoTheCellsBelowOnceTheyFree) {
    Open(kShelf, kActions);
    StepSeconds(0.5);
    // Authored in the air, the loose box comes down at the start.
    EXPECT_EQ(CellOf("Loose"), Cells(2, 0));
    EXPECT_EQ(Item("Loose")->Owner().LocalPosition2D(), Vec2(250, 50));
    EXPECT_EQ(VX::Profile::LoadLocalVar<int32_t>("Loose_Y", "Table"), 0) << "the fall is saved";
    EXPECT_EQ(CellOf("Lower"), Cells(0, 1));

    // The sled pulled from under the stack: both boxes come down a row, the lower onto the floor, the upper onto it.
    Slide("Sled", {100, 0});
    ASSERT_EQ(CellOf("Sled"), Cells(1, 0));
    EXPECT_EQ(CellOf("Lower"), Cells(0, 0));
    EXPECT_EQ(CellOf("Upper"), Cells(0, 1));
    EXPECT_EQ(Item("Upper")->Owner().LocalPosition2D(), Vec2(50, 150));
    for (const char* name : {"Lower", "Upper", "Loose"}) {
        const Ref<Minigames::GridGravity> gravity = Find<Minigames::GridGravity>(Path(std::string("Board/") + name));
        EXPECT_FALSE(gravity->bNeedUpdate) << name << ": the pass ends once nothing falls";
        EXPECT_FALSE(gravity->bFalling) << name;
    }

    // A box dragged off the sled's top falls the rest of the way.
    Slide("Upper", {100, 0});
    EXPECT_EQ(CellOf("Upper"), Cells(1, 1));
    Reopen(kShelf);
    StepSeconds(0.5);
    EXPECT_EQ(CellOf("Lower"), Cells(0, 0));
    EXPECT_EQ(CellOf("Upper"), Cells(1, 1));
}

TEST_F(GridGravityTest, AWatcherShowsItsMarkWhileNoOtherItemCoversItsCell) {
    Open(kShelf, kActions);
    StepSeconds(0.5);
    const Ref<Minigames::GridFreeItem> watcher = Find<Minigames::GridFreeItem>(Path("Board/Sled"));
    int frees = 0;
    const std::shared_ptr<int> owner = std::make_shared<int>();
    watcher->OnItemFree.Add(owner, [&](Ref<Minigames::GridFreeItem>) { ++frees; });
    // Its own item standing on the cell does not take it.
    EXPECT_EQ(std::pair(watcher->X, watcher->Y), Cells(0, 0));
    EXPECT_TRUE(watcher->bVisible);
    EXPECT_TRUE(Find(Path("Board/Mark"))->IsActiveSelf());

    // The sled goes, and the box above drops onto the watched cell.
    Slide("Sled", {100, 0});
    ASSERT_EQ(CellOf("Lower"), Cells(0, 0));
    EXPECT_FALSE(watcher->bVisible);
    EXPECT_FALSE(Find(Path("Board/Mark"))->IsActiveSelf());
    const int before = frees;
    Slide("Loose", {-100, 0});
    EXPECT_EQ(frees, before) << "a test that finds the cell taken raises nothing";
    EXPECT_FALSE(Find(Path("Board/Mark"))->IsActiveSelf());
}

TEST_F(GridGravityTest, AGravityOrWatcherWithoutAGridItemSaysSoAndDoesNothing) {
    ExpectError("GridGravity: GridItem component are requaired");
    ExpectError("GridFreeItem: Bare has no GridItem beside it; it watches no cell");
    Open(R"("Bare": {"position": [640, 360], "GridGravity": {}, "GridFreeItem": {}})");
    StepSeconds(0.3);
    EXPECT_FALSE(Find<Minigames::GridGravity>(Path("Bare"))->bNeedUpdate);
}

TEST_F(GridGravityTest, ATurnCarriesItsItemsAQuarterRoundAndIsKept) {
    Open(kTurntable, kActions);
    const Ref<SceneObject> rotator = Find(Path("Board/Rotator"));
    // Two quick taps: the second comes while the first turn is under way and is taken without a turn.
    Tap({640, 360});
    Step(2);
    Tap({640, 360});
    StepSeconds(0.8);
    EXPECT_FLOAT_EQ(rotator->LocalAngle(), 270);
    EXPECT_FALSE(Find<Minigames::RotateInGrid>(Path("Board/Rotator"))->IsRotation);
    EXPECT_EQ(CellOf("A"), Cells(0, 1));
    EXPECT_EQ(CellOf("B"), Cells(0, 0));
    EXPECT_FALSE(Board()->GetItemAtGrid(1, 0));
    EXPECT_EQ(Item("A")->Owner().Parent(), Find(Path("Board"))) << "the items are given back to the board";
    EXPECT_FLOAT_EQ(Saved("Rotator_RIGZ"), 270);

    Reopen(kTurntable);
    Step(2);
    EXPECT_FLOAT_EQ(Find(Path("Board/Rotator"))->LocalAngle(), 270);
    EXPECT_EQ(CellOf("A"), Cells(0, 1));
    EXPECT_EQ(CellOf("B"), Cells(0, 0));

    Find<Minigames::MinigameObserver>(Path("Observer"))->ResetProgress();
    EXPECT_FLOAT_EQ(Find(Path("Board/Rotator"))->LocalAngle(), 0);
    EXPECT_FALSE(IsSaved("Rotator_RIGZ"));
    EXPECT_EQ(CellOf("A"), Cells(0, 0));
    EXPECT_EQ(CellOf("B"), Cells(1, 0));
}

} // namespace
