/*
 * Hears the placed event of the pieces in its list, sends placed ones to the back of the sorting
 * and counts them to set the win state. Placements come in through PuzzlePiecePlaced and go on to
 * the virtual OnPuzzlePiecePlaced, which a derived controller can replace. A skip places the
 * remaining pieces through the same event.
 */
#include "AdvEngine/Minigames/Puzzle/PuzzleController.h"

#include "AdvEngine/Minigames/Puzzle/PuzzlePiece.h"
#include "AdvEngine/Minigames/Puzzle/PuzzleRules.h"

#include <algorithm>

ENGINE_TYPE(Minigames::PuzzleController, Minigames::MovingObjectsController, PiecePlacedEffect, PositionPrecision,
            ChangeNonPlacedColor, NonPlacedColor);

namespace Minigames {

void PuzzleController::OnFirstFrame() {
    for (const Ref<MovingObject>& entry : MovingObjects) {
        const Ref<PuzzlePiece> piece = entry.As<PuzzlePiece>();
        if (!piece) continue;
        // Pieces wait one frame before they raise a placement at start, which leaves time for this
        // subscription.
        piece->OnPuzzlePiecePlaced.Add(this, &PuzzleController::PuzzlePiecePlaced);
        if (piece->isPlaced && !HasFixedSorting(*piece)) MoveObjectToBack(piece);
    }
    MovingObjectsController::OnFirstFrame();
}

bool PuzzleController::HasFixedSorting(const PuzzlePiece& piece) { return piece.needSorting && piece.SetToRightPos; }

void PuzzleController::PuzzlePiecePlaced(Ref<PuzzlePiece> piece, bool atStart) { OnPuzzlePiecePlaced(piece, atStart); }

void PuzzleController::OnPuzzlePiecePlaced(Ref<PuzzlePiece> piece, bool atStart) {
    if (!piece) return;
    // Placed pieces lie under the loose ones, so that a loose piece over the picture can still be taken.
    if (!HasFixedSorting(*piece)) MoveObjectToBack(piece);
    CheckWinState();
    if (!atStart) piece->ShowEffect(PiecePlacedEffect);
}

void PuzzleController::CheckWinState() {
    if (!IsActive()) return;
    // An entry that is not a PuzzlePiece is never counted as placed, yet it is part of the list
    // size passed to the test.
    const size_t placed = std::ranges::count_if(MovingObjects, [](const Ref<MovingObject>& entry) {
        const Ref<PuzzlePiece> piece = entry.As<PuzzlePiece>();
        return piece && piece->isPlaced;
    });
    SetWinState(PuzzleRules::IsSolved(placed, MovingObjects.size()));
}

Wait PuzzleController::OnSkip() {
    for (const Ref<MovingObject>& entry : MovingObjects) {
        const Ref<PuzzlePiece> piece = entry.As<PuzzlePiece>();
        if (!piece || piece->isPlaced) continue;
        piece->PlaceToRightPosition();
        // Placing may move the piece but does not save its position, so that is done here.
        piece->SavePos();
    }
    if (SkipEffect) return PlayEffect(SkipEffect);
    return Seconds(0.5f);
}

void PuzzleController::OnObjectMoved(Ref<MovingObject> obj) {
    // A placed piece keeps the order its placement gave it.
    if (const Ref<PuzzlePiece> piece = obj.As<PuzzlePiece>(); piece && piece->isPlaced) return;
    MovingObjectsController::OnObjectMoved(obj);
}

} // namespace Minigames
