#include "../PiecesFixture.h"

#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionMB.h"
#include "AdvEngine/Minigames/Base/MinigameObserver.h"
#include "AdvEngine/Minigames/Grid/GridController.h"
#include "AdvEngine/Minigames/Grid/GridItem.h"

using namespace Engine;
using Minigames::GridController;
using Minigames::GridItem;
using Minigames::MinigameState;

namespace {

/// A board of 4 by 3 cells of 100 whose bottom-left corner is at (340, 210), with a drop zone of its size behind the
/// items. The long bar wants to reach cell (2, 0); the post stands in its way.
constexpr std::string_view kBoard = R"(
    "Observer": {"MinigameObserver": {"Difficulties": [{"Controllers": ["../Board"]}], "MinigameAction": "Win"},
                 "children": {"Win": {"advActionMB": {"Action": "Actions#Win", "ManualExecute": true}}}},
    "Board": {"position": [340, 210],
              "GridController": {"CellCountX": 4, "CellCountY": 3, "CellSizeX": 100, "CellSizeY": 100,
                                 "Items": ["Post", "Long", "Block"], "ReachPositionWin": true},
              "children": {
      "Zone": {"position": [200, 150], "BoxCollider2D": {"Size": [400, 300]}, "DropZone": {}},
      "Long": {"position": [100, 50], "BoxCollider2D": {"Size": [200, 100]}, "DragableObject": {},
               "GridItem": {"controller": "..", "SizeX": 2, "Anchor": "Center", "TargetPositionX": 2,
                            "TargetPositionY": 0, "SkipPosition": [300, 50, 0]}},
      "Block": {"position": [150, 150], "BoxCollider2D": {"Size": [100, 100]}, "DragableObject": {},
                "GridItem": {"controller": "..", "Anchor": "Center"}},
      "Post": {"position": [350, 50], "BoxCollider2D": {"Size": [100, 100]}, "DragableObject": {},
               "GridItem": {"controller": "..", "Anchor": "Center", "SkipPosition": [350, 250, 0]}}}})";

/// Three items in a row of four cells that swap, and a loose one left of the board.
constexpr std::string_view kSwapBoard = R"(
    "Board": {"position": [340, 310],
              "GridController": {"CellCountX": 4, "CellCountY": 1, "CellSizeX": 100, "CellSizeY": 100,
                                 "Items": ["A", "B", "C", "Loose"], "ItemsSwapEnabled": true},
              "children": {
      "Zone": {"position": [200, 50], "BoxCollider2D": {"Size": [400, 100]}, "DropZone": {}},
      "A": {"position": [50, 50], "BoxCollider2D": {"Size": [100, 100]}, "DragableObject": {}, "ClickableObject": {},
            "GridItem": {"controller": "..", "Anchor": "Center"}},
      "B": {"position": [150, 50], "BoxCollider2D": {"Size": [100, 100]}, "DragableObject": {}, "ClickableObject": {},
            "GridItem": {"controller": "..", "Anchor": "Center"}},
      "C": {"position": [250, 50], "BoxCollider2D": {"Size": [100, 100]}, "DragableObject": {"allowClickClick": false},
            "ClickableObject": {},
            "GridItem": {"controller": "..", "Anchor": "Center", "MoveInGrid": false}},
      "Loose": {"position": [-150, 50], "BoxCollider2D": {"Size": [100, 100]}, "DragableObject": {},
                "GridItem": {"controller": "..", "Anchor": "Center"}}}})";

constexpr std::string_view kActions =
    R"({"$type": "Adv.advAction", "$name": "Win", "_name": "Win", "_sceneName": "Table"})";

class GridBoardTest : public PiecesFixture {
protected:
    static Ref<GridItem> Item(std::string_view name) { return Find<GridItem>(Path("Board/" + std::string(name))); }
    static Ref<GridController> Board() { return Find<GridController>(Path("Board")); }
    static bool Won() { return Find<Adv::advActionMB>(Path("Observer/Win"))->Action()->IsExecuted(); }
    static Vec2 At(std::string_view name) { return Item(name)->Owner().Position2D(); }
    /// Where the item stands in cells, and whether the board agrees.
    static std::pair<int, int> CellOf(std::string_view name) {
        const Ref<GridItem> item = Item(name);
        EXPECT_TRUE(item->bInGrid) << name;
        EXPECT_EQ(Board()->GetItemAtGrid(item->X, item->Y), item) << name;
        return {item->X, item->Y};
    }
    static int SavedInt(const std::string& name) { return VX::Profile::LoadLocalVar<int32_t>(name, "Table"); }

    /// Takes the item and draws it by `by` over `frames` frames, then lets go and waits for it to settle. The drag
    /// begins a step away from the press, and the item keeps that step behind the pointer, as under a real hand.
    void Slide(std::string_view name, Vec2 by, int frames = 8) {
        const Vec2 from = At(name);
        const Vec2 step = glm::normalize(by) * 16.0f;
        InputInjection::MouseButton(from, 0, true);
        Step();
        for (int i = 0; i <= frames; ++i) {
            InputInjection::MouseMove(from + step + by * (static_cast<float>(i) / static_cast<float>(frames)));
            Step();
        }
        InputInjection::MouseButton(from + step + by, 0, false);
        StepSeconds(0.5);
    }

    void TapAt(Vec2 point) {
        InputInjection::MouseButton(point, 0, true);
        Step();
        InputInjection::MouseButton(point, 0, false);
        StepSeconds(0.3);
    }

    /// The level again after a quit, on the same profile.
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

TEST_F(GridBoardTest, ItemsStandOnTheirCellsAndSlideUntilSomethingStopsThem) {
    Open(kBoard, kActions);
    EXPECT_EQ(CellOf("Long"), Cells(0, 0));
    EXPECT_EQ(Board()->GetItemAtGrid(1, 0), Item("Long")) << "both of its cells";
    EXPECT_EQ(CellOf("Block"), Cells(1, 1));
    EXPECT_EQ(CellOf("Post"), Cells(3, 0));
    EXPECT_EQ(VX::Profile::LoadLocalVar<std::string>("Long_GridName", "Table"), "Board") << "saved as it stood";

    // To the right as far as the post lets it: one cell, and it sits on it.
    Slide("Long", {300, 0});
    EXPECT_EQ(CellOf("Long"), Cells(1, 0));
    EXPECT_EQ(Item("Long")->Owner().LocalPosition2D(), Vec2(200, 50));
    EXPECT_EQ(SavedInt("Long_X"), 1);
    EXPECT_FALSE(Board()->GetItemAtGrid(0, 0));
    // Down onto the bar: nothing moves.
    Slide("Block", {0, -100});
    EXPECT_EQ(CellOf("Block"), Cells(1, 1));
    // A drag that wanders sideways first goes the way it settles on: up.
    Slide("Post", {6, 220});
    EXPECT_EQ(CellOf("Post"), Cells(3, 2));
    EXPECT_EQ(Board()->State(), MinigameState::Started);
    EXPECT_FALSE(Won());

    Slide("Long", {100, 0});
    EXPECT_EQ(CellOf("Long"), Cells(2, 0));
    EXPECT_TRUE(Won());
}

TEST_F(GridBoardTest, AFlingSendsAnItemAsFarAsItCanGo) {
    Open(kBoard, kActions);
    // Quicker than the swipe time and longer than its distance: past the cell the hand stopped on.
    Slide("Block", {120, 0}, 3);
    EXPECT_EQ(CellOf("Block"), Cells(3, 1));
    Slide("Block", {0, 60}, 8);
    EXPECT_EQ(CellOf("Block"), Cells(3, 2)) << "a slow drag keeps the cell it was let go on";
}

TEST_F(GridBoardTest, AnItemLetGoBeforeItWasDrawnKeepsItsCell) {
    Open(kBoard, kActions);
    // The bar leaves cell (0, 0) free.
    Slide("Long", {100, 0});
    ASSERT_EQ(CellOf("Long"), Cells(1, 0));
    // A drag begun without a move, as a carried item's next touch begins one, and let go at once: no move of the
    // drag ever chose a cell.
    const Ref<VX::GestureManager> gestures = VX::GestureManager::Instance();
    const Ref<VX::DragableObject> drag = Item("Block")->Drag();
    ASSERT_TRUE(gestures->DragStart(drag, 0, At("Block"), At("Block"), /*clickClick=*/false, /*manual=*/true));
    gestures->DragEnd(drag, /*dropOnZone=*/true);
    StepSeconds(0.5);
    EXPECT_EQ(CellOf("Block"), Cells(1, 1));
    EXPECT_FALSE(Board()->GetItemAtGrid(0, 0)) << "it did not jump to a cell of its own choosing";
    EXPECT_EQ(Item("Block")->Owner().LocalPosition2D(), Vec2(150, 150));
}

TEST_F(GridBoardTest, TheBoardComesBackAsLeftAndAResetPutsItBack) {
    Open(kBoard, kActions);
    Slide("Post", {0, 200});
    Slide("Long", {100, 0});
    ASSERT_EQ(CellOf("Long"), Cells(1, 0));
    Reopen(kBoard);
    EXPECT_EQ(CellOf("Long"), Cells(1, 0));
    EXPECT_EQ(CellOf("Post"), Cells(3, 2));
    EXPECT_EQ(Item("Post")->Owner().LocalPosition2D(), Vec2(350, 250));

    int resets = 0;
    const std::shared_ptr<int> owner = std::make_shared<int>();
    Board()->OnItemsReseted.Add(owner, [&] { ++resets; });
    Find<Minigames::MinigameObserver>(Path("Observer"))->ResetProgress();
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(CellOf("Long"), Cells(0, 0));
    EXPECT_EQ(CellOf("Post"), Cells(3, 0));
    EXPECT_EQ(Board()->GetItemAtGrid(1, 0), Item("Long"));
    EXPECT_FALSE(Board()->GetItemAtGrid(3, 2));
    EXPECT_EQ(SavedInt("Post_Y"), 0) << "the reset board is saved";
    Reopen(kBoard);
    EXPECT_EQ(CellOf("Post"), Cells(3, 0));
}

TEST_F(GridBoardTest, ASkipLaysTheItemsOnTheirSkipCellsAndWins) {
    Open(kBoard, kActions);
    const Ref<Minigames::MinigameObserver> observer = Find<Minigames::MinigameObserver>(Path("Observer"));
    ASSERT_TRUE(observer->IsSkipAvailable());
    observer->Skip();
    EXPECT_TRUE(StepUntil([] { return Won(); }, 5));
    EXPECT_EQ(Item("Post")->Owner().LocalPosition2D(), Vec2(350, 250));
    EXPECT_EQ(Item("Long")->Owner().LocalPosition2D(), Vec2(300, 50));
    EXPECT_EQ(Item("Block")->Owner().LocalPosition2D(), Vec2(150, 150)) << "no skip cell: it stays";
}

TEST_F(GridBoardTest, TwoTappedItemsSwapAndBothCellsAreKept) {
    Open(kSwapBoard);
    TapAt(At("A"));
    EXPECT_TRUE(Item("A")->IsSelected);
    TapAt(At("C"));
    StepSeconds(0.6);
    EXPECT_FALSE(Item("A")->IsSelected || Item("C")->IsSelected);
    EXPECT_TRUE(Board()->SelectedItems.empty());
    EXPECT_EQ(CellOf("A"), Cells(2, 0));
    EXPECT_EQ(CellOf("C"), Cells(0, 0));
    EXPECT_EQ(Item("A")->Owner().LocalPosition2D(), Vec2(250, 50));
    // Both swapped cells survive a quit, and nothing lands on another afterwards.
    Reopen(kSwapBoard);
    EXPECT_EQ(CellOf("A"), Cells(2, 0));
    EXPECT_EQ(CellOf("C"), Cells(0, 0));
    EXPECT_EQ(CellOf("B"), Cells(1, 0));
}

TEST_F(GridBoardTest, ASlideOnASwappingBoardStopsAtAnItemInsteadOfSharingItsCell) {
    Open(kSwapBoard);
    Slide("B", {200, 0});
    EXPECT_EQ(CellOf("B"), Cells(1, 0)) << "the next cell holds an item it would swap with";
    EXPECT_EQ(CellOf("C"), Cells(2, 0));
    Reopen(kSwapBoard);
    EXPECT_EQ(CellOf("B"), Cells(1, 0));
    EXPECT_EQ(CellOf("C"), Cells(2, 0));
}

TEST_F(GridBoardTest, DropsSwapItemsOnTheBoardButAnItemFromOffItTakesOnlyAFreeCell) {
    Open(kSwapBoard);
    // C is dropped, not slid: onto B, and the two change places.
    LayAt("Board/C", Vec2(490, 360));
    StepSeconds(0.5);
    EXPECT_EQ(CellOf("C"), Cells(1, 0));
    EXPECT_EQ(CellOf("B"), Cells(2, 0));
    EXPECT_EQ(SavedInt("B_X"), 2);

    // From off the board onto A: there is no cell to send A to, so the drop is refused and A stays.
    int wrong = 0;
    Item("Loose")->OnItemWrongMove.Add(Callback<Ref<GridItem>>([&](Ref<GridItem>) { ++wrong; }));
    LayAt("Board/Loose", Vec2(390, 360));
    StepSeconds(0.5);
    EXPECT_EQ(wrong, 1);
    EXPECT_EQ(CellOf("A"), Cells(0, 0));
    EXPECT_FALSE(Item("Loose")->bInGrid);
    EXPECT_EQ(At("Loose"), Vec2(190, 360)) << "back where it was taken";
    // Onto the free cell it goes.
    LayAt("Board/Loose", Vec2(690, 360));
    StepSeconds(0.5);
    EXPECT_EQ(CellOf("Loose"), Cells(3, 0));
}

// Content that is wrong costs an error line naming what is wrong, and the board can still be played.

TEST_F(GridBoardTest, ASavedCellOffTheBoardIsReportedAndTheItemStartsWhereItWasSet) {
    Open(kBoard, kActions);
    VX::Profile::SaveLocalVar("Block_X", 9, "Table");
    VX::Profile::SaveLocalVar("Block_Y", -2, "Table");
    ExpectError("GridItem Block: the saved cell (9, -2) is not on the board Board");
    Reopen(kBoard);
    EXPECT_EQ(CellOf("Block"), Cells(1, 1));
    EXPECT_EQ(SavedInt("Block_X"), 1);
    Slide("Block", {0, 100});
    EXPECT_EQ(CellOf("Block"), Cells(1, 2));
}

TEST_F(GridBoardTest, OverlappingItemsAreReportedAndNeverShareACell) {
    ExpectError("Items are ovelapping. Item1: Second");
    ExpectError("Item2: First");
    Open(R"("Board": {"position": [340, 210],
                      "GridController": {"CellCountX": 3, "CellCountY": 1, "CellSizeX": 100, "CellSizeY": 100,
                                         "Items": ["First", "Second"]},
                      "children": {
               "Zone": {"position": [150, 50], "BoxCollider2D": {"Size": [300, 100]}, "DropZone": {}},
               "First": {"position": [50, 50], "BoxCollider2D": {"Size": [100, 100]}, "DragableObject": {},
                         "GridItem": {"controller": "..", "Anchor": "Center"}},
               "Second": {"position": [50, 50], "BoxCollider2D": {"Size": [100, 100]},
                          "DragableObject": {"Priority": 5},
                          "GridItem": {"controller": "..", "Anchor": "Center"}}}})");
    EXPECT_EQ(CellOf("First"), Cells(0, 0));
    EXPECT_FALSE(Item("Second")->bInGrid) << "it stays off the board";
    // The one on top is taken and put on a free cell.
    LayAt(At("Second"), Vec2(590, 260));
    StepSeconds(0.5);
    EXPECT_EQ(CellOf("Second"), Cells(2, 0));
    EXPECT_EQ(CellOf("First"), Cells(0, 0));
}

TEST_F(GridBoardTest, AnItemWithoutABoardAndABoardWithoutCellsSaySo) {
    ExpectError("GridItem: controller == null");
    ExpectError("GridController Flat: 3 by 2 cells of 0 by 100 is no board");
    Open(R"("Flat": {"GridController": {"CellCountX": 3, "CellCountY": 2, "CellSizeY": 100, "Items": ["Stray", "On"]},
                     "children": {
               "Stray": {"BoxCollider2D": {}, "GridItem": {}},
               "On": {"BoxCollider2D": {}, "GridItem": {"controller": ".."}}}})");
    const Ref<GridItem> on = Find<GridItem>(Path("Flat/On"));
    EXPECT_TRUE(on->IsInitialized());
    EXPECT_FALSE(on->bInGrid);
    EXPECT_FALSE(Find<GridItem>(Path("Flat/Stray"))->IsInitialized());
}

} // namespace
