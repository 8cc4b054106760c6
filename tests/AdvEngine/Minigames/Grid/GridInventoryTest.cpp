/*
 * Plays a grid minigame whose pieces can be either an object on the rack or an item in the
 * player's inventory, and checks that a move from one side to the other updates both. OpenRack
 * writes the item catalogue, opens the rack and then loads the strip as a second scene; Reopen
 * repeats the loading after a relaunch, so that saved state is read back. The tests then drag,
 * reset or skip, and compare three views of a piece: whether its object is active, whether its
 * item is held, and which cell the controller reports for it.
 */
#include "../PiecesFixture.h"

#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionMB.h"
#include "AdvEngine/AdventureEngine/Inventory/advInventoryManager.h"
#include "AdvEngine/Minigames/Base/MinigameObserver.h"
#include "AdvEngine/Minigames/Grid/GridControllerWithInventory.h"
#include "AdvEngine/Minigames/Grid/GridItem.h"

using namespace Engine;
using Adv::advInventoryManager;
using Minigames::GridItem;

namespace {

/// A rack of 3 cells of 100 in a row, its bottom-left corner at (490, 310), on a drop zone wider than it. The cross
/// is authored on its cell, the moon off the rack; the leaf has no item in the catalogue. The satchel below stands
/// for the inventory strip.
constexpr std::string_view kRack = R"(
    "Observer": {"MinigameObserver": {"Difficulties": [{"Controllers": ["../Rack"]}], "MinigameAction": "Win"},
                 "children": {"Win": {"advActionMB": {"Action": "Actions#Win", "ManualExecute": true}}}},
    "Rack": {"position": [490, 310],
             "GridControllerWithInventory": {"CellCountX": 3, "CellCountY": 1, "CellSizeX": 100, "CellSizeY": 100,
                                             "Items": ["Cross", "Moon", "Leaf"], "ReachPositionWin": true},
             "children": {
      "Zone": {"position": [150, 50], "BoxCollider2D": {"Size": [700, 160]}, "DropZone": {}},
      "Cross": {"position": [50, 50], "BoxCollider2D": {"Size": [100, 100]}, "DragableObject": {},
                "GridItem": {"controller": "..", "Anchor": "Center", "MoveInGrid": false,
                             "TargetPositionX": 0, "TargetPositionY": 0}},
      "Moon": {"position": [150, 260], "BoxCollider2D": {"Size": [100, 100]}, "DragableObject": {},
               "GridItem": {"controller": "..", "Anchor": "Center", "MoveInGrid": false,
                            "TargetPositionX": 1, "TargetPositionY": 0, "SkipPosition": [150, 50, 0]}},
      "Leaf": {"position": [50, 50], "BoxCollider2D": {"Size": [100, 100]},
               "GridItem": {"controller": "..", "Anchor": "Center", "AutoPlaceToGrid": false}}}},
    "Satchel": {"position": [640, 100], "BoxCollider2D": {"Size": [300, 80]}, "DropZone": {"Priority": -1},
                "MinigameInventoryZone": {}})";

// OpenRack allows this error and the first test counts it, so both depend on the one string
// matching the logged text.
constexpr std::string_view kNoLeaf = "Rack: GridControllerWithInventory: inventory item with name Leaf is not founded!";

// The scene name here is the one Reopen loads the rack under and the one the saved variables are
// read from.
constexpr std::string_view kActions =
    R"({"$type": "Adv.advAction", "$name": "Win", "_name": "Win", "_sceneName": "Table"})";

/// The strip's picture of the moon, beside the rack.
constexpr std::string_view kStrip = R"({"children": {
    "MoonPicture": {"position": [640, 560], "BoxCollider2D": {"Size": [60, 60]}, "DragableObject": {"ReturnBack": true},
                    "advInventoryItemVisual": {"InventoryItem": "InventoryItems/Inventory#Moon"}}}})";

// Pointer positions in the tests are world coordinates. The rack spans x 490 to 790 and y 310 to
// 410, so its cell centres are (540, 360), (640, 360) and (740, 360).
class GridInventoryTest : public PiecesFixture {
protected:
    // Order matters: the catalogue has to exist, and the error about the leaf has to be allowed,
    // before Open starts the rack, because the controller looks its pieces up by item name.
    void OpenRack() {
        WriteResource("InventoryItems/Inventory.json", R"({"$type": "Adv.advInventoryManager", "SerializedItems": [
            {"$type": "Adv.advInventoryItem", "$name": "Cross", "Name": "Cross", "ItemPrefab": "@Adventure/Item"},
            {"$type": "Adv.advInventoryItem", "$name": "Moon", "Name": "Moon", "ItemPrefab": "@Adventure/Item"}]})");
        AllowErrors(std::string(kNoLeaf));
        Open(kRack, kActions);
        ShowStrip();
    }

    // Kept apart from the rack's scene, so the picture is found under "Strip/" and has to be
    // loaded again after each relaunch.
    void ShowStrip() {
        LoadScene(kStrip, "Strip");
        Step(2);
    }

    // Rebuilds by hand the scene around the rack, since kRack is only a fragment without outer
    // braces. It goes in as an argument, so fmt leaves its single braces alone; only the braces of
    // the template itself are doubled.
    void Reopen() {
        Start(/*relaunch=*/true);
        LoadScene(fmt::format(R"({{"RootObject": {{"sceneType": "GameLevel"}}, "children": {{
            "Camera": {{"position": [640, 360, -10], "Camera": {{"Size": 360}}}}, {}}}}})",
                              kRack),
                  "Table");
        Step(3);
        ShowStrip();
    }

    static Ref<GridItem> Piece(std::string_view name) { return Find<GridItem>(Path("Rack/" + std::string(name))); }
    static Ref<Minigames::GridControllerWithInventory> Rack() {
        return Find<Minigames::GridControllerWithInventory>(Path("Rack"));
    }
    // Asks the inventory and not the piece, so a test can catch the two disagreeing.
    static bool Holds(const char* name) {
        return advInventoryManager::IsPlayerHaveItem(advInventoryManager::GetInstance()->GetItem(name, false));
    }
    // Reads the object's own active flag. Piece has to find hidden objects too, as the tests go on
    // reading their grid state.
    static bool Shown(std::string_view name) { return Piece(name)->Owner().IsActiveSelf(); }
    // The win is seen through the action that the observer's "Win" child runs, not through a flag
    // of the rack.
    static bool Won() { return Find<Adv::advActionMB>(Path("Observer/Win"))->Action()->IsExecuted(); }

    /// Drags the strip's picture of the moon to `to`, looking at the piece halfway.
    void DragMoonPicture(Vec2 to, bool& followed) {
        // Read anew for each drag, because the picture goes back to its place after the one
        // before.
        const Vec2 from = Find("Strip/MoonPicture")->Position2D();
        InputInjection::MouseButton(from, 0, true);
        Step();
        // The first move only shifts the pointer 16 down, and the six after it cover a sixth of
        // the way each. From (640, 560) to (640, 360) the pointer's y goes from 544 to 344, which
        // is 16 below the target.
        for (int i = 0; i <= 6; ++i) {
            InputInjection::MouseMove(from + Vec2(0, -16) + (to - from) * (static_cast<float>(i) / 6));
            Step();
        }
        // Sampled after the last move with the button still down, since the release decides
        // whether the piece stays. The distance is compared only if the piece is shown.
        followed = Shown("Moon") &&
                   glm::distance(Piece("Moon")->Owner().Position2D(), Find("Strip/MoonPicture")->Position2D()) < 1;
        InputInjection::MouseButton(to + Vec2(0, -16), 0, false);
        // Leaves time for the drop to be judged and the picture to return before the caller looks.
        StepSeconds(0.5);
    }
};

TEST_F(GridInventoryTest, PiecesOffTheRackAreHeldAndThoseOnItAreNot) {
    OpenRack();
    EXPECT_TRUE(Shown("Cross"));
    EXPECT_FALSE(Holds("Cross"));
    EXPECT_FALSE(Shown("Moon"));
    EXPECT_TRUE(Holds("Moon"));
    EXPECT_EQ(CountLogged(kNoLeaf), 1) << "the piece without an item is named, and left out";

    // A profile that has the cross saved on the rack while the player still holds it: the rack wins.
    advInventoryManager::AddPlayerItem(advInventoryManager::GetInstance()->GetItem("Cross", false));
    // The profile now holds two claims on the cross, its saved cell and its item, and the relaunch
    // makes the rack settle them.
    Reopen();
    EXPECT_FALSE(Holds("Cross"));
    EXPECT_TRUE(Shown("Cross"));
}

// The three drops share one rack, so each refusal must leave the moon held and draggable for the
// next.
TEST_F(GridInventoryTest, TheHeldItemDraggedOverTheRackShowsItsPieceAndSetsItOnACell) {
    OpenRack();
    bool followed = false;
    // Let go over the zone but beside the cells: the item stays held, and the piece goes away again.
    DragMoonPicture({820, 360}, followed);
    // The drop at x 820 is 30 past the rack's right edge at 790 but well inside the zone, which
    // reaches 990. This separates being over the zone from having a cell.
    EXPECT_TRUE(followed) << "the piece rides under the finger";
    EXPECT_FALSE(Shown("Moon"));
    EXPECT_TRUE(Holds("Moon"));
    EXPECT_FALSE(Piece("Moon")->bInGrid);

    // Onto the cross's cell: taken, refused.
    DragMoonPicture({540, 360}, followed);
    EXPECT_FALSE(Shown("Moon"));
    EXPECT_TRUE(Holds("Moon"));
    // The cross already stands on its target, so the win waits for the moon alone.
    EXPECT_FALSE(Won());

    // The centre of cell 1, 490 + 150, which is also the moon's target: the same drop lays the
    // piece and wins.
    DragMoonPicture({640, 360}, followed);
    EXPECT_TRUE(Shown("Moon"));
    EXPECT_FALSE(Holds("Moon"));
    ASSERT_TRUE(Piece("Moon")->bInGrid);
    EXPECT_EQ(std::pair(Piece("Moon")->X, Piece("Moon")->Y), std::pair(1, 0));
    EXPECT_EQ(Rack()->GetItemAtGrid(1, 0), Piece("Moon"));
    // Column 1 starts at 100 and the anchor is the centre, so the piece snaps to 100 + 50 across
    // and 50 up.
    EXPECT_EQ(Piece("Moon")->Owner().LocalPosition2D(), Vec2(150, 50));
    EXPECT_TRUE(Won());
}

// Covers the way back from rack to inventory, and that it is saved.
TEST_F(GridInventoryTest, APieceLaidOnTheSatchelGoesBackIntoTheInventoryForGood) {
    OpenRack();
    // The satchel's top is at 140 and the rack's zone begins at 280, so the two zones cannot both
    // claim this drop.
    LayAt(Piece("Cross")->Owner().Position2D(), {640, 100});
    StepSeconds(0.5);
    EXPECT_FALSE(Shown("Cross"));
    EXPECT_TRUE(Holds("Cross"));
    EXPECT_FALSE(Piece("Cross")->bInGrid);
    EXPECT_FALSE(Rack()->GetItemAtGrid(0, 0));

    // The cross is authored on cell 0, so without a saved state it would stand there again after
    // the relaunch.
    Reopen();
    EXPECT_FALSE(Shown("Cross"));
    EXPECT_TRUE(Holds("Cross"));
    EXPECT_FALSE(Rack()->GetItemAtGrid(0, 0));

    // The reset takes the items back and hands out again only what the rack does not start with.
    Find<Minigames::MinigameObserver>(Path("Observer"))->ResetProgress();
    EXPECT_TRUE(Shown("Cross"));
    EXPECT_FALSE(Holds("Cross"));
    // Checked through the controller as well, since an active object alone would not show that its
    // cell is taken again.
    EXPECT_EQ(Rack()->GetItemAtGrid(0, 0), Piece("Cross"));
    EXPECT_TRUE(Holds("Moon"));
}

} // namespace

namespace {

// The moon's skip position (150, 50) is the centre of cell 1, its target.
TEST_F(GridInventoryTest, ASkipSetsTheHeldPiecesOnTheRackAndTakesTheirItems) {
    OpenRack();
    Find<Minigames::MinigameObserver>(Path("Observer"))->Skip();
    // The skip may take several frames, so the test waits for the win before it looks at the
    // pieces.
    EXPECT_TRUE(StepUntil([] { return Won(); }, 5));
    EXPECT_TRUE(Shown("Moon"));
    EXPECT_FALSE(Holds("Moon")) << "nothing of the board is left in the player's hands";
    EXPECT_TRUE(Piece("Moon")->bInGrid);
    // The placement has to reach the profile too, under the piece's name joined to the field's.
    EXPECT_TRUE(VX::Profile::LoadLocalVar<bool>("Moon_bInGrid", "Table"));
}

} // namespace
