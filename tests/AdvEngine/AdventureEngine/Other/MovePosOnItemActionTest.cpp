/*
 * Drags an inventory tile across a game level with injected mouse input, drops it on a zone and
 * follows what becomes of the puzzle piece tied to that zone. The zone's action accepts the tile,
 * and its MovePosOnItemAction moves the piece to the drop point, where the piece either snaps into
 * its place or stays loose. The fixture writes the managers' data, starts the game and loads the
 * scene before input begins. One parameter selects a near or a far drop, and the result is read
 * from both the piece and the saved profile.
 */
#include "../../VXEngine/Application/GameManagerFixture.h"

#include "AdvEngine/Minigames/Puzzle/PuzzlePiece.h"
#include "AdvEngine/VXEngine/Input/GestureManager.h"
#include "AdvEngine/VXEngine/Input/TouchManager.h"
#include "AdvEngine/VXEngine/Input/vxInputManager.h"
#include "Engine/Input/InputInjection.h"

using namespace Adv;
using Minigames::PuzzlePiece;

namespace {

/// A board whose missing tile is put in by dropping the tile item on it: the tile piece goes where the item fell.
class MovePosOnItemActionTest : public GameManagerFixture, public testing::WithParamInterface<bool> {
protected:
    // The parts are joined by name: "Actions#Board" and "Inventory#Tile" in the scene point into
    // the two files written here, so the files come before the start and a renamed entry has to be
    // changed in both places.
    void SetUp() override {
        WriteResource("References.json", R"({"$type": "Adv.References", "AdvActionsManager": "Actions",
                                             "AdvInventoryManager": "Inventory", "AdvCursorsManager": "Input/Cursors"})");
        WriteResource("Inventory.json", R"({"$type": "Adv.advInventoryManager", "SerializedItems": [
            {"$type": "Adv.advInventoryItem", "$name": "Tile", "Name": "Tile"}]})");
        WriteResource("Actions.json", R"({"$type": "Adv.advActionsManager", "SerializedActions": [
            {"$type": "Adv.advAction", "$name": "Board", "_name": "Board", "_sceneName": "Hall",
             "_useItem": "Inventory#Tile"}]})");
        Start();
        LoadScene(R"({"RootObject": {"sceneType": "GameLevel"}, "children": {
            "Camera": {"position": [640, 360, -10], "Camera": {}},
            "Board": {"template": "Adventure/Zone", "position": [640, 360], "DropZone": {},
                      "with": {"Action": "Actions#Board", "Size": [600, 400]},
                      "MovePosOnItemAction": {"ObjectForMove": "../Puzzle/Piece"}},
            "Puzzle": {"PuzzleController": {"MovingObjects": ["Piece"]}, "children": {"Piece": {"position": [600, 300], "PuzzlePiece": {}}}},
            "Tile": {"position": [100, 100], "BoxCollider2D": {"Size": [60, 60]}, "DragableObject": {},
                     "advInventoryItemVisual": {"InventoryItem": "Inventory#Tile"}}}})",
                  "Hall");
        // The input managers are brought up, and a frame is run, before a test injects its first
        // press.
        GestureManager::Instance();
        vxInputManager::Instance();
        TouchManager::Instance();
        Step();
        // The piece lies away from its place until the tile is put in.
        Find("Hall/Puzzle/Piece")->SetPosition({900, 500, 4});
    }

    /// Carries the tile so that its view lies at `target`, a frame a step.
    void Drop(Vec2 target) {
        // The first move of 20 starts the drag, and the tile then trails the pointer by that
        // distance. The pointer therefore goes 20 past the target: to lay the tile at (450, 250),
        // the button is released at (470, 250).
        const Vec2 from{100, 100};
        InputInjection::MouseButton(from, 0, true);
        Step();
        InputInjection::MouseMove(from + Vec2(20, 0));
        Step();
        InputInjection::MouseMove(target + Vec2(20, 0));
        Step();
        InputInjection::MouseButton(target + Vec2(20, 0), 0, false);
        Step();
    }

    // Reads a number from the profile under the scene name "Hall", where the piece's state is
    // expected.
    static float Saved(const std::string& name) { return VX::Profile::LoadLocalVar<float>(name, "Hall"); }
};

TEST_P(MovePosOnItemActionTest, TheTilePieceGoesWhereTheItemFellAndSnapsWhenClose) {
    const bool close = GetParam();
    // The piece's place is (600, 300). The close drop misses it by 10 on both axes, about 14
    // units, and snaps; the far one is 150 and 50 off, about 158 units, and stays where it fell.
    const Vec2 target = close ? Vec2(610, 290) : Vec2(450, 250);
    Drop(target);
    const Ref<PuzzlePiece> piece = Find<PuzzlePiece>("Hall/Puzzle/Piece");
    const Vec2 expected = close ? Vec2(600, 300) : target;
    EXPECT_NEAR(piece->Owner().Position2D().x, expected.x, 1);
    EXPECT_NEAR(piece->Owner().Position2D().y, expected.y, 1);
    // Moved, it keeps its depth; snapped, it takes its place's.
    EXPECT_EQ(piece->Owner().Position().z, close ? 0 : 4);
    EXPECT_EQ(piece->isPlaced, close);
    EXPECT_EQ(VX::Profile::LoadLocalVar<bool>("Piece_isPlaced", "Hall"), close);
    EXPECT_NEAR(Saved("Piece_X"), expected.x, 1);
    EXPECT_NEAR(Saved("Piece_actX"), expected.x, 1);
    EXPECT_NEAR(Saved("Piece_actY"), expected.y, 1);
}

INSTANTIATE_TEST_SUITE_P(Drop, MovePosOnItemActionTest, testing::Values(false, true));

} // namespace
