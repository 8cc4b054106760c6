/*
 * Runs a puzzle whose pieces must be both dragged to their spots and turned to their angles. A tap
 * or drag chooses mSelectedItem, Rotate sets the direction in mVel, and OnFrame turns the chosen
 * piece while mVel is not zero. Drops arrive in OnObjectMoved and finished turns in
 * OnPuzzleRotated; both may snap the piece and test whether it is placed and turned right.
 * CheckWinState sets mAllComplete, after which further win tests return at once. Selection and
 * placement are announced through events that mgHighlight also hears.
 */
#include "AdvEngine/Minigames/RotateAndSwap/mgRotateArrowsController.h"

#include "AdvEngine/Minigames/Puzzle/PuzzlePiece.h"
#include "AdvEngine/Minigames/RotateAndSwap/mgRotateButtons.h"
#include "AdvEngine/Minigames/Rotation/mgRotationItem.h"
#include "AdvEngine/VXEngine/Input/DragableObject.h"
#include "AdvEngine/VXEngine/Input/RotateObject.h"
#include "Engine/Motion/Tween.h"

#include <algorithm>
#include <cmath>

ENGINE_ENUM(mgRotateArrowsController::State, Left, Right, Stop);
ENGINE_TYPE(mgRotateArrowsController, Minigames::PuzzleController, arrowsButtons, arrowOffset, rotateSpeed, angleStep,
            CanTakePlacedItem);

using namespace Minigames;

namespace {

/// Pieces closer than this, squared, stand on the same spot.
constexpr float kSameSpotSquared = 1e-10f;

} // namespace

// Null for no piece or for a piece without an mgRotationItem; the placed test then asks for its
// position only.
Ref<mgRotationItem> mgRotateArrowsController::RotationOf(Ref<MovingObject> piece) {
    return piece ? piece->Owner().GetComponent<mgRotationItem>() : nullptr;
}

// Lifetime.

void mgRotateArrowsController::OnCreate() {
    mAllComplete = false;
    // True while no step turn is running; TurnOneStep starts only then.
    isCompleate = true;
    PuzzleController::OnCreate();
    if (arrowsButtons) {
        arrowsButtons->Owner().SetActive(false);
        arrowsButtons->SetController(this);
    }
    for (const Ref<MovingObject>& piece : MovingObjects) {
        if (!piece) continue;
        if (const Ref<DragableObject> drag = piece->GetDragObj()) drag->allowClickClick = false;
        const Ref<mgRotationItem> item = RotationOf(piece);
        if (!item) continue;
        // For pieces that turn, SnapIfCan decides the snap, since it weighs the angle as well;
        // PuzzleDisable sets this back to true.
        if (const Ref<PuzzlePiece> puzzle = piece.As<PuzzlePiece>()) puzzle->SetIsSnap(false);
        mPiecesRotation.push_back(item);
    }
}

void mgRotateArrowsController::OnFirstFrame() {
    for (const Ref<MovingObject>& entry : MovingObjects) {
        if (const Ref<PuzzlePiece> piece = entry.As<PuzzlePiece>()) {
            // Added before BaseStart, so a piece placed during that call would be heard too.
            piece->OnPuzzlePiecePlaced.Add(this, &PuzzleController::PuzzlePiecePlaced);
        }
    }
    BaseStart();
}

void mgRotateArrowsController::OnEnable() {
    PuzzleController::OnEnable();
    for (const Ref<MovingObject>& piece : MovingObjects) {
        if (!piece) continue;
        if (const Ref<DragableObject> drag = piece->GetDragObj()) {
            drag->OnDragStart.Add(this, &mgRotateArrowsController::OnDrag);
        }
        if (const Ref<ClickableObject> click = piece->GetClickObj())
            click->OnClickedHandlers.push_back(Ref<IClickableObjectClickHandler>(this));
    }
    // This list is filled in OnCreate, which must have run before.
    for (const Ref<mgRotationItem>& item : mPiecesRotation) {
        if (!item) continue;
        item->OnRotateBegin.Add(this, &mgRotateArrowsController::OnPuzzleRotateBegin);
        item->OnRotateEnd.Add(this, &mgRotateArrowsController::OnPuzzleRotated);
    }
}

void mgRotateArrowsController::OnDisable() {
    for (const Ref<MovingObject>& piece : MovingObjects) {
        if (!piece) continue;
        if (const Ref<DragableObject> drag = piece->GetDragObj()) {
            drag->OnDragStart.Remove(this, &mgRotateArrowsController::OnDrag);
        }
        if (const Ref<ClickableObject> click = piece->GetClickObj()) {
            // The click handlers are a plain list, so this object is taken out by value; left in,
            // enabling again would add it a second time.
            std::erase(click->OnClickedHandlers, Ref<IClickableObjectClickHandler>(this));
        }
    }
    for (const Ref<mgRotationItem>& item : mPiecesRotation) {
        if (!item) continue;
        item->OnRotateBegin.Remove(this, &mgRotateArrowsController::OnPuzzleRotateBegin);
        item->OnRotateEnd.Remove(this, &mgRotateArrowsController::OnPuzzleRotated);
    }
    PuzzleController::OnDisable();
}

// Selection.

bool mgRotateArrowsController::ClickedHandler(Ref<ClickableObject> obj) {
    if (!arrowsButtons || !obj) return true;
    const Ref<SceneObject> tapped = &obj->Owner();
    // Names are compared: a piece and a copy of it count as one.
    if (mSelectedItem && mSelectedItem->Name() == tapped->Name()) {
        // Raised before Deselect, which clears the piece that listeners receive as the old one.
        OnSelectItemHandler.Raise(mSelectedItem, nullptr);
        Deselect();
        return true;
    }
    // Raised before Select for the same reason: mSelectedItem still names the previous piece here.
    OnSelectItemHandler.Raise(mSelectedItem, tapped);
    Select(tapped);
    MoveObjectToFront(tapped->GetComponent<MovingObject>());
    ShowArrowsBeside(tapped);
    return true;
}

void mgRotateArrowsController::OnDrag(Ref<DragableObject> drag) {
    if (!arrowsButtons || !drag) return;
    // The arrows do not follow a drag; OnObjectMoved shows them again beside the dropped piece.
    HideArrows();
    const Ref<SceneObject> dragged = &drag->Owner();
    OnSelectItemHandler.Raise(mSelectedItem, dragged);
    Select(dragged);
}

void mgRotateArrowsController::Select(Ref<SceneObject> piece) {
    mSelectedItem = piece;
    // May be null: the piece can still be turned, only without rotate events.
    mSelectedRotate = piece ? piece->GetComponent<RotateObject>() : nullptr;
}

void mgRotateArrowsController::Deselect() {
    mSelectedItem = nullptr;
    mSelectedRotate = nullptr;
    HideArrows();
}

void mgRotateArrowsController::ShowArrowsBeside(Ref<SceneObject> piece) {
    if (!arrowsButtons || !piece) return;
    const Vec3 at = piece->Position();
    // With arrowOffset 1.5, a piece at (3, 2) gets its arrows at (4.5, 2), at depth 0 whatever the
    // piece's own depth.
    arrowsButtons->Owner().SetPosition(Vec3(at.x + arrowOffset, at.y, 0));
    arrowsButtons->Owner().SetActive(true);
}

void mgRotateArrowsController::HideArrows() {
    if (arrowsButtons) arrowsButtons->Owner().SetActive(false);
}

// Dropping and snapping.

void mgRotateArrowsController::OnObjectMoved(Ref<MovingObject> obj) {
    if (mAllComplete || !obj) return;
    MoveObjectToFront(obj);
    // Done before the arrows are shown, so they are set beside the position that the snap left.
    SnapIfCan(obj, RotationOf(obj));
    if (arrowsButtons && mSelectedItem && obj->Owner().Name() == mSelectedItem->Name()) ShowArrowsBeside(&obj->Owner());
    if (const Ref<PuzzlePiece> piece = obj.As<PuzzlePiece>()) CheckItemPlaced(piece);
}

// Tries the right position of every puzzle piece, not just the dropped one's own, so a piece may
// settle on another's spot if its angle suits that spot. A piece without a rotation item is not
// snapped here.
void mgRotateArrowsController::SnapIfCan(Ref<MovingObject> obj, Ref<mgRotationItem> item) {
    const Ref<PuzzlePiece> piece = obj.As<PuzzlePiece>();
    if (!piece) return;
    for (size_t i = 0; i < MovingObjects.size(); ++i) {
        const Ref<PuzzlePiece> place = MovingObjects[i].As<PuzzlePiece>();
        if (!place) continue;
        const Vec3 right = place->GetRightPosition();
        // The distance must be strictly below the precision: with 0.5, a distance of 0.4 passes
        // and 0.5 does not.
        if (!(glm::distance(right, piece->Owner().LocalPosition()) < static_cast<float>(piece->PositionPrecision))) {
            continue;
        }
        const Ref<mgRotationItem> placeItem = RotationOf(place);
        if (!placeItem || !item || !item->CheckOppositeAngles(placeItem->TargetRotation)) continue;
        // A piece already placed and turned right skips the test for an occupied spot; any other
        // piece must find the spot free.
        const bool settled = piece->isPlaced && item->IsCompleted();
        if (!settled && IsAnotherItemOnPosition(right, piece)) continue;
        piece->SetSnapPos(right);
        MoveObjectToBack(piece);
        // The search goes on after a snap, so this can be raised more than once when several spots
        // lie within reach.
        OnItemSnap.Raise(piece);
    }
}

bool mgRotateArrowsController::IsAnotherItemOnPosition(Vec3 localPosition, Ref<MovingObject> piece) const {
    return std::ranges::any_of(MovingObjects, [&](const Ref<MovingObject>& other) {
        if (!other || other == piece) return false;
        const Vec3 offset = other->Owner().LocalPosition() - localPosition;
        // The squared limit 1e-10 is a distance of 0.00001, so only a piece standing on the spot
        // itself blocks it, not one lying near. Local positions are compared, which has meaning
        // only while the pieces share a parent space.
        return glm::dot(offset, offset) < kSameSpotSquared;
    });
}

// Placed and turned right.

void mgRotateArrowsController::CheckItemPlaced(Ref<PuzzlePiece> piece) {
    if (!piece || !piece->isPlaced) return;
    const Ref<mgRotationItem> item = RotationOf(piece);
    // A piece that has no rotation item counts as turned right.
    if (item && !item->IsCompleted()) return;
    OnItemPlaced(piece, item);
}

// The counterpart for a finished turn: an object without a PuzzlePiece counts as placed. With both
// overloads, it does not matter whether the position or the angle comes right last.
void mgRotateArrowsController::CheckItemPlaced(Ref<mgRotationItem> item) {
    if (!item || !item->IsCompleted()) return;
    const Ref<PuzzlePiece> piece = item->Owner().GetComponent<PuzzlePiece>();
    if (piece && !piece->isPlaced) return;
    OnItemPlaced(piece, item);
}

void mgRotateArrowsController::OnItemPlaced(Ref<PuzzlePiece> piece, Ref<mgRotationItem> item) {
    // Only pieces that may not be taken again are locked; the event below is raised either way and
    // tells listeners which case holds.
    if (!CanTakePlacedItem) {
        if (piece) piece->SetMovingEnabled(false);
        if (item) item->SetRotationEnabled(false);
        HideArrows();
    }
    const Ref<SceneObject> owner = piece ? &piece->Owner() : (item ? &item->Owner() : nullptr);
    OnPlacedItemHandler.Raise(owner, CanTakePlacedItem);
}

// An entry that yields no PuzzlePiece fails the test and so holds back the win, while an empty
// list passes.
bool mgRotateArrowsController::CheckAllPlaced() const {
    return std::ranges::all_of(MovingObjects, [](const Ref<MovingObject>& entry) {
        const Ref<PuzzlePiece> piece = entry.As<PuzzlePiece>();
        return piece && piece->isPlaced;
    });
}

bool mgRotateArrowsController::CheckAllRotated() const {
    // Unlike the placement test, an unset entry passes here.
    return std::ranges::all_of(mPiecesRotation,
                               [](const Ref<mgRotationItem>& item) { return !item || item->IsCompleted(); });
}

// The win.

void mgRotateArrowsController::OnPuzzlePiecePlaced(Ref<PuzzlePiece> /*piece*/, bool /*atStart*/) { CheckWinState(); }

void mgRotateArrowsController::CheckWinState() {
    // An inactive board is not judged, and a board already complete is not judged again.
    if (!IsActive() || mAllComplete) return;
    mAllComplete = CheckAllPlaced() && CheckAllRotated();
    SetWinState(mAllComplete);
    // Read after SetWinState, because the pieces are switched off only if the win state was really
    // taken.
    if (IsInWinState()) DiactivateAll();
}

void mgRotateArrowsController::DiactivateAll() {
    for (const Ref<MovingObject>& piece : MovingObjects) Diactivate(piece);
    for (const Ref<mgRotationItem>& item : mPiecesRotation) {
        if (item) item->SetRotationEnabled(false);
    }
}

void mgRotateArrowsController::Diactivate(Ref<MovingObject> piece) {
    if (!piece) return;
    if (const Ref<ClickableObject> click = piece->GetClickObj()) click->SetEnabled(false);
    if (mSelectedItem && mSelectedItem->Name() == piece->Owner().Name()) {
        // Stops the turning before the selection goes, since OnFrame acts on both.
        mVel = 0;
        OnSelectItemHandler.Raise(mSelectedItem, nullptr);
        Deselect();
    }
    OnItemDeactivate.Raise(piece);
    PuzzleDisable(piece);
}

// Expects a piece that is set; Diactivate has already returned on null.
void mgRotateArrowsController::PuzzleDisable(Ref<MovingObject> piece) {
    if (const Ref<PuzzlePiece> puzzle = piece.As<PuzzlePiece>()) puzzle->SetIsSnap(true);
    if (const Ref<DragableObject> drag = piece->GetDragObj()) drag->SetEnabled(false);
    MoveObjectToBack(piece);
}

// Playing.

void mgRotateArrowsController::SetMinigameActive(bool bActive) {
    // Comes before the win test, so pieces that already stand right are announced, and locked
    // where required, before the board is judged.
    SetMinigameEnable(bActive);
    CheckWinState();
}

void mgRotateArrowsController::SetMinigameEnable(bool p) {
    for (const Ref<mgRotationItem>& item : mPiecesRotation) {
        if (item) item->SetEnabled(p);
    }
    for (const Ref<MovingObject>& piece : MovingObjects) {
        if (!piece) continue;
        piece->SetActive(p);
        if (const Ref<ClickableObject> click = piece->GetClickObj()) click->SetEnabled(p);
        if (const Ref<mgRotationItem> item = RotationOf(piece)) item->SetIsActive(p);
    }
    if (!p) return;
    // A second pass, because the loops above have just switched every piece on; pieces already
    // right must be locked again afterwards.
    for (const Ref<MovingObject>& entry : MovingObjects) {
        if (const Ref<PuzzlePiece> piece = entry.As<PuzzlePiece>()) CheckItemPlaced(piece);
    }
}

void mgRotateArrowsController::OnResetProgress() {
    // The pieces go back to their start markers and to their start angles alike, and nothing stays selected.
    if (mSelectedItem) OnSelectItemHandler.Raise(mSelectedItem, nullptr);
    mVel = 0;
    // Selection and direction are cleared before anything moves back, so OnFrame has no piece left
    // to turn.
    Deselect();
    PuzzleController::OnResetProgress();
    for (const Ref<mgRotationItem>& item : mPiecesRotation) {
        if (item) item->Reset();
    }
}

// Turning.

void mgRotateArrowsController::Rotate(State state) {
    // The value is a sign multiplied into the angle: with an angleStep of 90, Right adds 90
    // degrees and Left takes 90 off.
    switch (state) {
    case State::Stop: mVel = 0; break;
    case State::Right: mVel = 1; break;
    case State::Left: mVel = -1; break;
    }
}

void mgRotateArrowsController::OnRotateEnd(bool ended) {
    // Without a selected RotateObject there is nobody to tell, so the call does nothing.
    if (!mSelectedRotate) return;
    if (ended) {
        mSelectedRotate->RotateEndEvent();
    } else {
        mSelectedRotate->RotateBeginEvent();
    }
}

void mgRotateArrowsController::OnPuzzleRotateBegin(Ref<mgRotationItem> item) {
    // Lifts the turning piece above its neighbours.
    if (item) MoveObjectToFront(item->Owner().GetComponent<MovingObject>());
}

void mgRotateArrowsController::OnPuzzleRotated(Ref<mgRotationItem> item) {
    if (!item) return;
    CheckItemPlaced(item);
    if (!mAllComplete) CheckWinState();
    // Tried last and only while the puzzle is unsolved: a win in the line above has switched the
    // pieces off, and they must not be moved after that.
    if (!mAllComplete) SnapIfCan(item->Owner().GetComponent<MovingObject>(), item);
}

void mgRotateArrowsController::OnFrame() {
    if (mVel == 0 || !mSelectedItem) return;
    // An angleStep of 0 selects free turning, any other value turns in whole steps.
    if (angleStep == 0) {
        TurnSmoothly();
    } else {
        TurnOneStep();
    }
}

void mgRotateArrowsController::TurnSmoothly() {
    // The frame time makes the speed degrees per second: a rotateSpeed of 90 over 0.02 seconds to
    // the left changes the angle by -1.8.
    float z = mSelectedItem->LocalAngle() + rotateSpeed * Time::Delta() * static_cast<float>(mVel);
    // Past a full turn either way the angle starts again at 0 and the excess is dropped, so 361
    // becomes 0 and not 1.
    if (z < -360.0f || z > 360.0f) z = 0;
    mSelectedItem->SetLocalEulerAngles(Vec3(0, 0, z));
    if (mSelectedRotate) mSelectedRotate->RotateEvent(mSelectedItem->LocalEulerAngles());
}

void mgRotateArrowsController::TurnOneStep() {
    // Called every frame while mVel is set, so a running step must finish before the next begins;
    // otherwise several tweens would pull at one piece.
    if (!isCompleate) return;
    isCompleate = false;
    // Whole degrees, halves to the even neighbour.
    const float start = std::nearbyint(mSelectedItem->LocalAngle());
    // Remembered apart from the selection, which may change before the tween ends; the end event
    // must reach the piece that got the begin event.
    stepRotate_ = mSelectedRotate;
    if (stepRotate_) stepRotate_->RotateBeginEvent();
    // Starting from the rounded angle keeps small errors from adding up: at 89.6 with a step of 90
    // to the right, the target is 90 + 90 = 180.
    Tweens::Rotate(mSelectedItem, Vec3(0, 0, start + static_cast<float>(mVel * angleStep)), rotateSpeed)
        .OnComplete({this, &mgRotateArrowsController::FinishStep});
    // Ends the turning after the step just started; its target is already computed, so clearing
    // mVel does not cut it short.
    if (mStopAfterRotate) {
        mStopAfterRotate = false;
        mVel = 0;
    }
}

void mgRotateArrowsController::FinishStep() {
    if (stepRotate_) stepRotate_->RotateEndEvent();
    stepRotate_ = nullptr;
    // Lets the next frame start another step if mVel is still set.
    isCompleate = true;
}
