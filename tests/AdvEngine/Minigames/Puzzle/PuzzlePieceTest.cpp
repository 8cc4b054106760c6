/*
 * Plays a picture whose pieces each have a fixed place and snap onto it when dropped near enough.
 * After the bare distance rules, each scene test starts from kTable, opened by SetUp, and drags
 * pieces with LayAt towards the spot Place works out. The checks cover tint, draw order, saved
 * values and the controller's state. Winning takes a whole picture and the lamp action together,
 * so a finished controller first waits in TryFinish.
 */
#include "../PiecesFixture.h"

#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionMB.h"
#include "AdvEngine/Minigames/Base/MinigameObserver.h"
#include "AdvEngine/Minigames/Puzzle/PuzzleController.h"
#include "AdvEngine/Minigames/Puzzle/PuzzleOnPlaced.h"
#include "AdvEngine/Minigames/Puzzle/PuzzlePiece.h"
#include "AdvEngine/Minigames/Puzzle/PuzzleRules.h"
#include "Engine/Graphics/Renderer.h"

using namespace Engine;
using Minigames::MinigameState;
using Minigames::PuzzleController;
using Minigames::PuzzlePiece;
namespace PuzzleRules = Minigames::PuzzleRules;

namespace {

TEST(PuzzleRules, APieceSnapsOnlyNearerThanItsDistanceAndDepthDoesNotCount) {
    struct Case {
        Vec3 at;
        int32_t snap;
        bool placed;
    };
    const Vec3 place{100, 50, 0};
    // The distance is measured in a straight line and has to be smaller than the snap: (118, 74)
    // is 18 and 24 off, exactly 30, and stays loose, while 29 off is placed. Depth is left out, so
    // 80 in z does not matter. A snap of 0 or -1 places nothing, even right on the spot.
    for (const Case& c : {Case{{130, 50, 0}, 30, false}, Case{{129, 50, 0}, 30, true}, Case{{100, 50, 80}, 1, true},
                          Case{{118, 74, 0}, 30, false}, Case{{100, 50, 0}, -1, false}, Case{{100, 50, 0}, 0, false}}) {
        EXPECT_EQ(PuzzleRules::IsAtPlace(c.at, place, c.snap), c.placed) << c.at.x << " " << c.at.y << " " << c.snap;
    }
    // A piece's own distance counts only above 0; with -1 or 0 it takes the picture's 30.
    EXPECT_EQ(PuzzleRules::SnapDistance(-1, 30), 30);
    EXPECT_EQ(PuzzleRules::SnapDistance(0, 30), 30);
    EXPECT_EQ(PuzzleRules::SnapDistance(12, 30), 12);
    // A picture without pieces counts as solved, unlike a plate of joining pieces, where 0 of 0 is
    // not whole.
    EXPECT_TRUE(PuzzleRules::IsSolved(0, 0));
    EXPECT_FALSE(PuzzleRules::IsSolved(1, 2));
}

/// A picture of two pieces on a table that takes drops, each starting at its marker. The shadow under the first
/// piece's place goes once the piece lies there. The puzzle is won by its win action, once the lamp has been lit too.
constexpr std::string_view kTable = R"(
    "Observer": {"MinigameObserver": {"Difficulties": [{"Controllers": "../Picture"}], "MinigameAction": "Win",
                                      "ActionToWin": "Lamp"},
                 "children": {"Win": {"advActionMB": {"Action": "Actions#Win", "ManualExecute": true}},
                              "Lamp": {"advActionMB": {"Action": "Actions#Lamp", "ManualExecute": true}}}},
    "Picture": {"position": [640, 360], "BoxCollider2D": {"Size": [1200, 600]}, "DropZone": {},
                "PuzzleController": {"MovingObjects": ["Left", "Right"], "ChangeNonPlacedColor": true,
                                     "NonPlacedColor": [0.8, 0.8, 0.8, 1]},
                "children": {
      "Shadow": {"position": [-100, 0]},
      "Left": {"position": [-100, 0], "SpriteRenderer": {"SortingOrder": 5}, "BoxCollider2D": {"Size": [100, 100]},
               "DragableObject": {"ReturnBack": false},
               "PuzzlePiece": {"StartPosition": "../LeftStart", "DisableDragOnPlaced": false},
               "PuzzleOnPlaced": {"items": ["../Shadow"]}},
      "LeftStart": {"position": [-400, 150]},
      "Right": {"position": [100, 0], "SpriteRenderer": {"SortingOrder": 6}, "BoxCollider2D": {"Size": [100, 100]},
                "DragableObject": {"ReturnBack": false},
                "PuzzlePiece": {"StartPosition": "../RightStart", "PositionPrecision": 12}},
      "RightStart": {"position": [400, -150]}}})";

constexpr std::string_view kActions =
    R"({"$type": "Adv.advAction", "$name": "Win", "_name": "Win", "_sceneName": "Table"},
       {"$type": "Adv.advAction", "$name": "Lamp", "_name": "Lamp", "_sceneName": "Table"})";

class PuzzlePieceTest : public PiecesFixture {
protected:
    void SetUp() override { Open(kTable, kActions); }

    // Takes the name below Picture, whereas LayAt and Find with Path want the whole path.
    static Ref<PuzzlePiece> Piece(std::string_view name) {
        return Find<PuzzlePiece>(Path("Picture/" + std::string(name)));
    }
    static Ref<PuzzleController> Controller() { return Find<PuzzleController>(Path("Picture")); }
    static bool Won() { return Find<Adv::advActionMB>(Path("Observer/Win"))->Action()->IsExecuted(); }
    /// Where the piece belongs, on the screen.
    static Vec2 Place(std::string_view name) { return Vec2(640, 360) + Vec2(Piece(name)->GetRightPosition()); }
};

TEST_F(PuzzlePieceTest, PiecesStartAtTheirMarkersTintedAndSnapWithinTheirDistance) {
    EXPECT_EQ(Controller()->State(), MinigameState::Started);
    // Local to the picture, so it equals the marker's authored offset; on the screen the piece
    // lies at (240, 510).
    EXPECT_EQ(Piece("Left")->Owner().LocalPosition2D(), Vec2(-400, 150));
    EXPECT_FALSE(Find(Path("Picture/LeftStart"))->IsActiveSelf()) << "the marker is hidden";
    EXPECT_EQ(Piece("Left")->GetObjectColor(), Rgba(0.8f, 0.8f, 0.8f, 1));

    // The right piece keeps its own 12: dropped 13 off it stays loose.
    LayAt("Picture/Right", Place("Right") + Vec2(13, 0));
    EXPECT_FALSE(Piece("Right")->isPlaced);
    // The left one takes the picture's 30.
    LayAt("Picture/Left", Place("Left") + Vec2(20, -20));
    // Dropped 20 off on both axes, about 28.3 in a straight line and so within 30.
    EXPECT_TRUE(Piece("Left")->isPlaced);
    EXPECT_EQ(Piece("Left")->Owner().LocalPosition2D(), Vec2(-100, 0)) << "snapped onto its place";
    // The local x of its place, saved after the snap and not where the mouse let go.
    EXPECT_EQ(Saved("Left_X"), -100);
    EXPECT_TRUE(VX::Profile::LoadLocalVar<bool>("Left_isPlaced", "Table"));
    EXPECT_EQ(Piece("Left")->GetObjectColor(), Rgba(1, 1, 1, 1)) << "its own colours again";
    EXPECT_FALSE(Find(Path("Picture/Shadow"))->IsActiveSelf());
    // Placed pieces lie under the loose ones.
    EXPECT_LT(Find<Renderer>(Path("Picture/Left"))->SortingOrder(),
              Find<Renderer>(Path("Picture/Right"))->SortingOrder());
    // One of two pieces is placed, so the picture is not finished yet.
    EXPECT_EQ(Controller()->State(), MinigameState::Started);
}

TEST_F(PuzzlePieceTest, TakingAPlacedPieceAwayUnsolvesThePicture) {
    LayAt("Picture/Left", Place("Left"));
    LayAt("Picture/Right", Place("Right"));
    // Both pieces are placed, but the win also needs the lamp, so the controller waits here
    // instead of winning.
    ASSERT_EQ(Controller()->State(), MinigameState::TryFinish);
    ASSERT_FALSE(Won()) << "the lamp is not lit yet";

    // Left can be picked up again because its DisableDragOnPlaced is false; the target is in world
    // coordinates and far outside its snap distance.
    LayAt("Picture/Left", {300, 600});
    EXPECT_FALSE(Piece("Left")->isPlaced);
    EXPECT_FALSE(VX::Profile::LoadLocalVar<bool>("Left_isPlaced", "Table"));
    // Falling back from TryFinish is what keeps the lamp from winning with a piece missing.
    EXPECT_EQ(Controller()->State(), MinigameState::Started);

    // Lighting the lamp now wins nothing: the picture is not whole.
    Find<Adv::advActionMB>(Path("Observer/Lamp"))->Execute();
    // Leaves time for a late win to show before it is ruled out.
    StepSeconds(2);
    EXPECT_FALSE(Won());
    LayAt("Picture/Left", Place("Left"));
    // The lamp lit earlier still counts, so placing the last piece wins without lighting it again.
    EXPECT_TRUE(Won());
}

TEST_F(PuzzlePieceTest, PlacedPiecesComeBackPlacedWithoutEffects) {
    LayAt("Picture/Left", Place("Left"));
    Start(/*relaunch=*/true);
    // The scene goes by the same name, Table, under which the placed flags were saved.
    LoadScene(fmt::format(R"({{"RootObject": {{"sceneType": "GameLevel"}}, "children": {{
        "Camera": {{"position": [640, 360, -10], "Camera": {{"Size": 360}}}}, {}}}}})",
                          kTable),
              "Table");
    Step(3);
    EXPECT_TRUE(Piece("Left")->isPlaced);
    EXPECT_EQ(Piece("Left")->Owner().LocalPosition2D(), Vec2(-100, 0));
    // The shadow is authored visible, so hiding it again has to follow from the piece being loaded
    // as placed.
    EXPECT_FALSE(Find(Path("Picture/Shadow"))->IsActiveSelf());
    // Right was never dragged, so it is back at its marker and still tinted.
    EXPECT_EQ(Piece("Right")->Owner().LocalPosition2D(), Vec2(400, -150));
    EXPECT_EQ(Piece("Right")->GetObjectColor(), Rgba(0.8f, 0.8f, 0.8f, 1));
}

TEST_F(PuzzlePieceTest, AResetPutsThePiecesBackOnTheirMarkers) {
    LayAt("Picture/Left", Place("Left"));
    // Right is left loose away from both its marker and its place, so the reset is tried on a
    // placed and on a loose piece.
    LayAt("Picture/Right", {900, 200});
    Find<Minigames::MinigameObserver>(Path("Observer"))->ResetProgress();
    EXPECT_FALSE(Piece("Left")->isPlaced);
    EXPECT_EQ(Piece("Left")->Owner().LocalPosition2D(), Vec2(-400, 150));
    EXPECT_EQ(Saved("Left_X"), -400) << "saved at the marker, not on its place";
    EXPECT_EQ(Saved("Right_X"), 400);
    // The piece can be dragged again after the reset.
    EXPECT_TRUE(Piece("Left")->GetDragObj()->IsEnabled());
    EXPECT_EQ(Controller()->State(), MinigameState::Started);
}

TEST_F(PuzzlePieceTest, ASkipLaysOutThePicture) {
    int placedByPlay = 0;
    const std::shared_ptr<int> owner = std::make_shared<int>();
    for (const char* name : {"Left", "Right"}) {
        // Adds 1 only for placings not flagged as made at the start, and 0 for the others. The
        // counter is captured by reference, so it has to outlive the calls.
        Piece(name)->OnPuzzlePiecePlaced.Add(owner, [&](Ref<PuzzlePiece>, bool atStart) { placedByPlay += !atStart; });
    }
    // Skips the controller directly, not through the observer.
    Controller()->Skip();
    // A skip reports its placings like those made in play, once for each piece.
    EXPECT_EQ(placedByPlay, 2);
    EXPECT_TRUE(Piece("Left")->isPlaced && Piece("Right")->isPlaced);
    EXPECT_EQ(Saved("Right_X"), 100);
    // The lamp is still unlit, so the laid out picture waits just as one solved by hand does.
    EXPECT_EQ(Controller()->State(), MinigameState::TryFinish);
}

TEST_F(PuzzlePieceTest, APieceWithoutAPictureAboveItIsReported) {
    // Announced before the scene loads, since the missing controller is reported when the piece
    // starts.
    ExpectError("PuzzlePiece Stray need to have PuzzleController component in one of his parents");
    LoadScene(R"({"children": {"Stray": {"PuzzlePiece": {}}}})", "Elsewhere");
    Step(3);
    // There is no picture to take a distance from, so it stays at -1, and the rule places nothing
    // at that value.
    EXPECT_EQ(Find<PuzzlePiece>("Elsewhere/Stray")->PositionPrecision, -1) << "it never snaps";
}

} // namespace
