/*
 * Plays a picture puzzle whose pieces are dragged into place and turned with a pair of arrows that
 * appears beside the chosen piece. The scene text is put together from one fragment for each piece
 * and a set of board options, so a test can switch between stepped and smooth turning or lock
 * placed pieces. Tapping or laying a piece chooses it, and the arrows then act on that piece until
 * it is let go or locked. Angles and positions are read after the turn has had time to finish,
 * because taps during a stepped turn are ignored.
 */
#include "../PiecesFixture.h"

#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionMB.h"
#include "AdvEngine/Minigames/Base/MinigameObserver.h"
#include "AdvEngine/Minigames/Puzzle/PuzzlePiece.h"
#include "AdvEngine/Minigames/RotateAndSwap/mgHighlight.h"
#include "AdvEngine/Minigames/RotateAndSwap/mgRotateArrowsController.h"
#include "AdvEngine/Minigames/RotateAndSwap/mgRotateButtons.h"
#include "AdvEngine/Minigames/Rotation/mgRotationItem.h"

#include <cmath>

using namespace Engine;
using Minigames::mgRotationItem;
using Minigames::MinigameObserver;
using Minigames::MinigameState;
using Minigames::PuzzlePiece;

namespace {

/// A piece of 80 units at (x, y) below the board, lying at its start marker turned `turn`, with a mark.
std::string Piece(std::string_view name, int x, int y, int startX, int startY, int turn) {
    // The piece's own position is its right place in the picture, while the marker holds where and
    // how it starts. The fragment ends in a comma, so something has to follow it among the
    // children.
    return fmt::format(R"(
      "{0}": {{"position": [{1}, {2}], "BoxCollider2D": {{"Size": [80, 80]}}, "DragableObject": {{"ReturnBack": false}},
               "ClickableObject": {{}}, "mgHighlight": {{"highLight": "Mark"}},
               "RotateObject": {{"CanManage": false, "RotationByClick": false, "RotationByDrag": false,
                                 "RotationStep": [0, 0, 90]}},
               "PuzzlePiece": {{"StartPosition": "../{0}_Start", "DisableDragOnPlaced": false}},
               "mgRotationItem": {{"StartRotation": "../{0}_Start"}},
               "children": {{"Mark": {{}}}}}},
      "{0}_Start": {{"position": [{3}, {4}], "rotation": {5}}},)",
                       name, x, y, startX, startY, turn);
}

/// Three pieces, Left, Right and Third, side by side in the picture, all upright when right (Third starts so); the
/// arrows' board options.
std::string Board(std::string_view options = R"("angleStep": 90, "rotateSpeed": 0.3)", std::string_view more = "") {
    // The options land inside the controller's braces and replace the defaults as a whole. Extra
    // children go before Table and need a trailing comma of their own. Table covers the area
    // around the board as a drop zone, so pieces can be dropped away from their places.
    return fmt::format(R"(
    "Observer": {{"MinigameObserver": {{"Difficulties": [{{"Controllers": "../Board"}}], "MinigameAction": "Win"}},
                  "children": {{"Win": {{"advActionMB": {{"Action": "Actions#Win", "ManualExecute": true}}}}}}}},
    "Arrows": {{"mgRotateButtons": {{"left": "L", "right": "R"}}, "children": {{
      "L": {{"position": [0, 30], "CircleCollider2D": {{"Radius": 20}}, "ClickableObject": {{"Priority": 10}},
             "LongTouchObject": {{"Priority": 10}}}},
      "R": {{"position": [0, -30], "CircleCollider2D": {{"Radius": 20}}, "ClickableObject": {{"Priority": 10}},
             "LongTouchObject": {{"Priority": 10}}}}}}}},
    "Board": {{"position": [640, 360],
               "mgRotateArrowsController": {{"MovingObjects": ["Left", "Right", "Third"], "PositionPrecision": 30,
                                             "arrowsButtons": "../Arrows", {}}},
               "children": {{{}{}{}{}
                 "Table": {{"BoxCollider2D": {{"Size": [1200, 700]}}, "DropZone": {{}}}}}}}})",
                       options, Piece("Left", -100, 0, -400, 200, 90), Piece("Right", 100, 0, 400, 200, 180),
                       Piece("Third", 300, 0, 300, -200, 0), more);
}

constexpr std::string_view kActions =
    R"({"$type": "Adv.advAction", "$name": "Win", "_name": "Win", "_sceneName": "Table"})";

class RotateArrowsTest : public PiecesFixture {
protected:
    void OpenBoard(const std::string& children = Board()) { Open(children, kActions); }

    static Ref<mgRotateArrowsController> Controller() { return Find<mgRotateArrowsController>(Path("Board")); }
    // Inside the fixture this name hides the function that writes a piece's scene text; Board
    // stands outside the class and still gets that one.
    static Ref<SceneObject> Piece(std::string_view name) { return Find(Path("Board/" + std::string(name))); }
    static Ref<SceneObject> Arrows() { return Find(Path("Arrows")); }
    static float Angle(std::string_view name) { return Piece(name)->LocalAngle(); }
    static bool Marked(std::string_view name) {
        return Find(Path("Board/" + std::string(name) + "/Mark"))->IsActiveSelf();
    }
    static bool Won() { return Find<Adv::advActionMB>(Path("Observer/Win"))->Action()->IsExecuted(); }

    // Press and release fall in separate steps, so that each is seen in a frame of its own.
    void TapAt(Vec2 at) {
        InputInjection::MouseButton(at, 0, true);
        Step();
        InputInjection::MouseButton(at, 0, false);
        Step();
    }
    void TapPiece(std::string_view name) { TapAt(Piece(name)->Position2D()); }
    // The arrow's position is read at each tap, since the arrows move to whichever piece is
    // chosen.
    void TapArrow(std::string_view arrow) { TapAt(Find(Path("Arrows/" + std::string(arrow)))->Position2D()); }
    /// Lays the piece at a point below the board.
    void LayPiece(std::string_view name, Vec2 local) { LayAt("Board/" + std::string(name), Vec2(640, 360) + local); }
    /// Turns the chosen piece by taps of the right arrow until it is upright.
    void TurnUpright(std::string_view name) {
        // The piece must already be chosen, which laying it does. The right arrow adds 90, so Left
        // needs three taps from its start at 90 and Right two from 180. Four taps make a full
        // circle, which bounds the loop for an angle that never comes upright. The modulo accepts
        // 360 as well as 0, and the 0.4 second wait outlasts a 0.3 second turn.
        for (int taps = 0; taps < 4 && std::lround(Angle(name)) % 360 != 0; ++taps) {
            TapArrow("R");
            StepSeconds(0.4);
        }
    }
};

TEST_F(RotateArrowsTest, ATapChoosesAPieceAndShowsTheArrowsBesideItAndASecondTapLetsItGo) {
    OpenBoard();
    EXPECT_FALSE(Arrows()->IsActiveSelf()) << "hidden until a piece is chosen";
    EXPECT_EQ(std::lround(Angle("Left")), 90) << "the start marker's turn";
    TapPiece("Left");
    ASSERT_TRUE(Arrows()->IsActiveSelf());
    // The arrows stand 75 units to the right of the piece: Left starts at (240, 560), so they
    // appear at (315, 560).
    EXPECT_EQ(Arrows()->Position2D(), Piece("Left")->Position2D() + Vec2(75, 0));
    EXPECT_TRUE(Marked("Left"));
    TapPiece("Right");
    EXPECT_EQ(Controller()->mSelectedItem, Piece("Right"));
    EXPECT_TRUE(Marked("Right"));
    EXPECT_FALSE(Marked("Left"));
    TapPiece("Right");
    EXPECT_FALSE(Controller()->mSelectedItem);
    EXPECT_FALSE(Arrows()->IsActiveSelf());
    EXPECT_FALSE(Marked("Right"));
}

TEST_F(RotateArrowsTest, AStepTurnGoesFromTheNearestWholeDegreeAndIgnoresTapsWhileItRuns) {
    OpenBoard();
    TapPiece("Left");
    // 44.6 is taken as 45, and one step gives 135. Without the rounding the turn would end at
    // 134.6, outside the tolerance, and a counted second tap would bring it to 225.
    Piece("Left")->SetLocalAngle(44.6f);
    TapArrow("R");
    TapArrow("R");
    EXPECT_FALSE(Controller()->GetRotationIsFinish());
    StepSeconds(0.35);
    EXPECT_NEAR(Angle("Left"), 135, 0.01f) << "one step, the second tap came while it turned";
    EXPECT_TRUE(Controller()->GetRotationIsFinish());
    EXPECT_EQ(Saved("Left_RotateZ"), 135) << "the piece saves its turn";
    // The left arrow turns the other way.
    TapArrow("L");
    StepSeconds(0.35);
    EXPECT_NEAR(Angle("Left"), 45, 0.01f);
}

TEST_F(RotateArrowsTest, SmoothTurningRunsWhileAnArrowIsHeldAndAMomentForATap) {
    // A step of 0 gives smooth turning, where the speed is in degrees a second rather than the
    // length of a step in seconds.
    OpenBoard(Board(R"("angleStep": 0, "rotateSpeed": 20)"));
    TapPiece("Right");
    const Ref<mgRotateButtons> buttons = Find<mgRotateButtons>(Path("Arrows"));
    const float start = Angle("Right");
    // The handlers are called directly with the button's own touch, which holds the arrow for
    // exactly the stepped second without first waiting for a long touch to be recognised.
    buttons->OnRightStart(buttons->mRightTouch);
    StepSeconds(1);
    buttons->OnRightEnd(buttons->mRightTouch);
    EXPECT_NEAR(Angle("Right") - start, 20, 1.5f) << "20 degrees a second, counter-clockwise";
    const float held = Angle("Right");
    TapArrow("L");
    StepSeconds(0.5);
    // A quarter of a second at 20 degrees a second is 5 degrees; the tolerance leaves room for
    // whole frames at either end.
    EXPECT_NEAR(Angle("Right") - held, -5, 1.5f) << "a quarter of a second's turn";
    EXPECT_EQ(Controller()->mVel, 0);
}

TEST_F(RotateArrowsTest, APieceSnapsOntoAPlaceOfItsAngleUnlessAnotherStandsThere) {
    OpenBoard();
    // Right laid near Left's place, turned upright: it snaps onto that place, which is not its own.
    LayPiece("Right", {-85, 10});
    TurnUpright("Right");
    EXPECT_EQ(Piece("Right")->LocalPosition2D(), Vec2(-100, 0));
    EXPECT_FALSE(Find<PuzzlePiece>(Path("Board/Right"))->isPlaced);
    // Third, upright from the start, laid near the same place, finds Right on it and stays where it was dropped.
    LayPiece("Third", {-90, 12});
    EXPECT_EQ(Piece("Third")->LocalPosition2D(), Vec2(-90, 12));
    // Laid near Right's place, which is free, it snaps there.
    LayPiece("Third", {112, 9});
    EXPECT_EQ(Piece("Third")->LocalPosition2D(), Vec2(100, 0));
    // Left laid upright near its own place takes it, whoever stands there: a piece home and upright always snaps.
    LayPiece("Left", {-110, -8});
    TurnUpright("Left");
    EXPECT_EQ(Piece("Left")->LocalPosition2D(), Vec2(-100, 0));
    // Left is home, but Right and Third stand on places that are not theirs, so a snap alone does
    // not win the board.
    EXPECT_EQ(Controller()->state, MinigameState::Started);
}

TEST_F(RotateArrowsTest, APiecePlacedAndTurnedRightIsLockedWhenPlacedPiecesCannotBeTaken) {
    // The default options are repeated because the argument replaces them all.
    OpenBoard(Board(R"("angleStep": 90, "rotateSpeed": 0.3, "CanTakePlacedItem": false)"));
    LayPiece("Left", {-110, 5});
    TurnUpright("Left");
    EXPECT_EQ(Piece("Left")->LocalPosition2D(), Vec2(-100, 0)) << "snapped home";
    EXPECT_FALSE(Arrows()->IsActiveSelf());
    EXPECT_FALSE(Marked("Left"));
    // The drag is tried from where the piece lies; an unchanged position shows that the lock took
    // hold, which the hidden arrows alone would not prove.
    LayPiece("Left", {-300, -200});
    EXPECT_EQ(Piece("Left")->LocalPosition2D(), Vec2(-100, 0)) << "it can no longer be dragged";
}

TEST_F(RotateArrowsTest, AResetSendsThePiecesBackToTheirStartTurnedAsTheyStarted) {
    OpenBoard();
    // Left is brought home and upright first, so that both its position and its angle have
    // something to undo.
    LayPiece("Left", {-95, 5});
    TurnUpright("Left");
    Find<MinigameObserver>(Path("Observer"))->ResetProgress();
    Step(3);
    EXPECT_EQ(Piece("Left")->LocalPosition2D(), Vec2(-400, 200));
    EXPECT_EQ(std::lround(Angle("Left")), 90);
    EXPECT_FALSE(Arrows()->IsActiveSelf());
    EXPECT_EQ(Controller()->state, MinigameState::Started);
    // A skip leaves the pieces as they lie: the observer wins it all the same.
    Find<MinigameObserver>(Path("Observer"))->Skip();
    // Left is still at its start when the win arrives, so the win does not depend on the pieces
    // being right. It may take several steps, hence the wait.
    EXPECT_TRUE(StepUntil([] { return Won(); }, 5));
    EXPECT_EQ(Piece("Left")->LocalPosition2D(), Vec2(-400, 200));
}

} // namespace
