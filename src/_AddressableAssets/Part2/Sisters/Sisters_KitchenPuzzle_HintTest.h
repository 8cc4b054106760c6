#pragma once

#include "AdvEngine/Game.h"

namespace Adv {
class advActionMB;
}

namespace Minigames {
class PuzzleController;
class PuzzlePiece;
} // namespace Minigames

namespace QV1 {

/// The kitchen's torn recipe: one scrap of it is not on the table. Once every other scrap lies in place, the jigsaw
/// runs its block action, which stops the board until the missing scrap is found and set by the place action.
class Sisters_KitchenPuzzle_HintTest : public Component {
public:
    Ref<advActionMB> PlaceAction;
    Ref<advActionMB> BlockAction;
    /// The recipe's jigsaw; its moving objects are the scraps.
    Ref<Minigames::PuzzleController> controller;

private:
    void OnFirstFrame() override;
    void OnDestroy() override;

    bool EitherActionRun() const;
    void Check();
    void HandlePlaced(Ref<Minigames::PuzzlePiece> piece, bool atStart);
    template <class Visit> void ForEachPiece(Visit visit) const;
};

} // namespace QV1
