/*
 * Counts the placed scraps each time one is placed and runs BlockAction when exactly one is left.
 * Once either action has run, the block is not asked for again.
 */
#include "_AddressableAssets/Part2/Sisters/Sisters_KitchenPuzzle_HintTest.h"

#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionMB.h"
#include "AdvEngine/Minigames/Puzzle/PuzzleController.h"
#include "AdvEngine/Minigames/Puzzle/PuzzlePiece.h"

#include <cstddef>

ENGINE_TYPE(QV1::Sisters_KitchenPuzzle_HintTest, Engine::Component, PlaceAction, BlockAction, controller);

namespace QV1 {

using Minigames::PuzzlePiece;

namespace {

bool HasRun(const Ref<advActionMB>& zone) { return zone && zone->Action() && zone->Action()->IsExecuted(); }

} // namespace

template <class Visit> void Sisters_KitchenPuzzle_HintTest::ForEachPiece(Visit visit) const {
    // Lets OnDestroy run without a controller. Check reads the controller directly, so it may be
    // called only after the test in OnFirstFrame has passed.
    if (!controller) return;
    for (const Ref<Minigames::MovingObject>& moving : controller->GetMovingObjects())
        if (const Ref<PuzzlePiece> piece = moving.As<PuzzlePiece>()) visit(piece);
}

void Sisters_KitchenPuzzle_HintTest::OnFirstFrame() {
    if (!controller) {
        Log::Error("Sisters_KitchenPuzzle_HintTest: controller == null; the recipe is never blocked", this);
        return;
    }
    // A recipe already blocked or completed needs no watching, so the pieces are not subscribed
    // to.
    if (EitherActionRun()) return;
    ForEachPiece([this](const Ref<PuzzlePiece>& piece) {
        piece->OnPuzzlePiecePlaced.Add(this, &Sisters_KitchenPuzzle_HintTest::HandlePlaced);
    });
    // Scraps that already lie in place are counted at once, without waiting for another placement.
    Check();
}

void Sisters_KitchenPuzzle_HintTest::OnDestroy() {
    ForEachPiece([this](const Ref<PuzzlePiece>& piece) {
        piece->OnPuzzlePiecePlaced.Remove(this, &Sisters_KitchenPuzzle_HintTest::HandlePlaced);
    });
}

bool Sisters_KitchenPuzzle_HintTest::EitherActionRun() const { return HasRun(BlockAction) || HasRun(PlaceAction); }

void Sisters_KitchenPuzzle_HintTest::Check() {
    size_t placed = 0;
    ForEachPiece([&placed](const Ref<PuzzlePiece>& piece) { placed += piece->isPlaced ? 1 : 0; });
    const size_t pieces = controller->GetMovingObjects().size();
    // With 12 moving objects this goes on only at 11 placed; 10 or 12 return. The count is
    // unsigned, so an empty board is ruled out before 1 is subtracted. The total covers all moving
    // objects, while `placed` counts only puzzle pieces.
    if (pieces == 0 || placed != pieces - 1 || EitherActionRun()) return;
    if (BlockAction) BlockAction->Execute();
}

void Sisters_KitchenPuzzle_HintTest::HandlePlaced(Ref<PuzzlePiece>, bool) { Check(); }

} // namespace QV1
