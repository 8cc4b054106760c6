/*
 * Switches off the listed objects when the piece on the same object is placed: on the first frame
 * if it is placed by then, otherwise through the piece's placed event, which is heard only while
 * this component is enabled.
 */
#include "AdvEngine/Minigames/Puzzle/PuzzleOnPlaced.h"

#include "AdvEngine/Minigames/Puzzle/PuzzlePiece.h"

ENGINE_TYPE(Minigames::PuzzleOnPlaced, Engine::Component, items);

namespace Minigames {

void PuzzleOnPlaced::OnCreate() { mPuzzle = Owner().GetComponent<PuzzlePiece>(); }

void PuzzleOnPlaced::OnFirstFrame() {
    if (mPuzzle && mPuzzle->isPlaced) DisableAll();
}

void PuzzleOnPlaced::OnEnable() {
    // Needs mPuzzle, so OnCreate must have run before.
    if (mPuzzle) mPuzzle->OnPuzzlePiecePlaced.Add(this, &PuzzleOnPlaced::Placed);
}

void PuzzleOnPlaced::OnDisable() {
    if (mPuzzle) mPuzzle->OnPuzzlePiecePlaced.Remove(this, &PuzzleOnPlaced::Placed);
}

void PuzzleOnPlaced::Placed(Ref<PuzzlePiece> piece, bool /*atStart*/) {
    if (piece == mPuzzle && piece->isPlaced) DisableAll();
}

void PuzzleOnPlaced::DisableAll() {
    for (const Ref<SceneObject>& item : items) {
        if (item) item->SetActive(false);
    }
}

} // namespace Minigames
