/*
 * Keeps a set of draggable pieces in order on the board. On the first frame it subscribes to the
 * events of each piece: a drag step is pushed back inside MoveRect, and a counted drop brings the
 * piece to the front. Reordering turns the pieces into plain sorting bands, lets BringToFront or
 * SendToBack work out the moves, then applies and saves them.
 */
#include "AdvEngine/Minigames/MovingObjects/MovingObjectsController.h"

#include "AdvEngine/Minigames/MovingObjects/MovingObject.h"
#include "AdvEngine/Minigames/MovingObjects/SortingBands.h"
#include "Engine/Physics/Collider2D.h"

ENGINE_TYPE(Minigames::MovingObjectsController, Minigames::MinigameController, MovingObjects, MoveRect,
            MoveRestriction);

namespace Minigames {

void MovingObjectsController::OnFirstFrame() {
    MinigameController::OnFirstFrame();
    SubscribePieces();
}

void MovingObjectsController::SubscribePieces() {
    for (const Ref<MovingObject>& piece : MovingObjects) {
        if (!piece) continue;
        piece->OnObjectMoved.Add(this, &MovingObjectsController::HandleObjectMoved);
        piece->OnObjectMove.Add(this, &MovingObjectsController::KeepInsideRect);
        piece->OnObjectBeforeMove.Add(this, &MovingObjectsController::CheckRestriction);
    }
}

void MovingObjectsController::SetMinigameActive(bool bActive) {
    SetMinigameEnable(bActive);
    // The win test runs after the pieces are switched, and on switching off as well as on.
    CheckWinState();
}

void MovingObjectsController::SetMinigameEnable(bool p) {
    for (const Ref<MovingObject>& piece : MovingObjects) {
        if (piece) piece->SetActive(p);
    }
}

void MovingObjectsController::OnResetProgress() {
    for (const Ref<MovingObject>& piece : MovingObjects) {
        if (piece) piece->Reset();
    }
}

void MovingObjectsController::HandleObjectMoved(Ref<MovingObject> obj) { OnObjectMoved(obj); }

// A derived controller that overrides this without calling it loses the bring-to-front on a drop.
void MovingObjectsController::OnObjectMoved(Ref<MovingObject> obj) { MoveObjectToFront(obj); }

void MovingObjectsController::MoveObjectToFront(Ref<MovingObject> obj0) { Reorder(obj0, /*toFront=*/true); }

void MovingObjectsController::MoveObjectToBack(Ref<MovingObject> obj0) { Reorder(obj0, /*toFront=*/false); }

void MovingObjectsController::Reorder(Ref<MovingObject> obj0, bool toFront) {
    if (!obj0) return;
    // The chosen piece goes last, so that it is found even when the list does not hold it.
    std::vector<Ref<MovingObject>> pieces;
    // Filled in step with pieces, so that a BandMove index points at the same piece in both lists.
    // Null entries and the chosen piece are left out of the loop for that reason too.
    std::vector<SortingBand> bands;
    for (const Ref<MovingObject>& piece : MovingObjects) {
        if (!piece || piece == obj0) continue;
        pieces.push_back(piece);
        bands.push_back({piece->GetMaxSortingOrder(), piece->GetSortingOrdersCount(), piece->HasFixedSorting()});
    }
    pieces.push_back(obj0);
    // The chosen piece moves even when its own HasFixedSorting is true; that flag only protects
    // the others.
    bands.push_back({obj0->GetMaxSortingOrder(), obj0->GetSortingOrdersCount(), /*fixed=*/false});
    const size_t chosen = pieces.size() - 1;
    for (const BandMove& move : toFront ? BringToFront(bands, chosen) : SendToBack(bands, chosen)) {
        const Ref<MovingObject>& piece = pieces[move.index];
        piece->SetSortingOrder(move.top);
        // Saved for every piece that moved, not just the chosen one, since the others changed
        // their order too.
        piece->SaveSort();
    }
}

void MovingObjectsController::KeepInsideRect(Ref<MovingObject> obj) {
    if (!MoveRect || !obj) return;
    const Ref<Collider2D> collider = obj->Owner().GetComponent<Collider2D>();
    if (!collider) {
        Log::Error("No Collider2D component", this);
        return;
    }
    const Bounds rect = MoveRect->WorldBounds();
    const Bounds piece = collider->WorldBounds();
    // The correction is added to the object's position rather than set from the collider, so a
    // collider that sits off the object's centre still works. With a rectangle from 0 to 10 and a
    // piece spanning 8 to 12, the position shifts by -2. A piece no larger than the rectangle
    // needs at most one correction per axis; z is left alone.
    Vec3 position = obj->Owner().Position();
    for (int axis = 0; axis < 2; ++axis) {
        if (rect.min[axis] > piece.min[axis]) position[axis] += rect.min[axis] - piece.min[axis];
        if (piece.max[axis] > rect.max[axis]) position[axis] -= piece.max[axis] - rect.max[axis];
    }
    obj->Owner().SetPosition(position);
}

bool MovingObjectsController::CheckRestriction(Ref<MovingObject> obj) {
    if (MoveRestriction.empty() || !obj) return false;
    if (!obj->Owner().GetComponent<Collider2D>()) Log::Error("No Collider2D component", this);
    return false;
}

} // namespace Minigames
