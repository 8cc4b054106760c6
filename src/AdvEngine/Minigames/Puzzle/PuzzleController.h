#pragma once

#include "AdvEngine/Minigames/MovingObjects/MovingObjectsController.h"

namespace VX {
class vxEffect;
}

namespace Minigames {

class PuzzlePiece;

/// The place jigsaw: picture pieces dragged onto their places. It gives the pieces their snap distance and tint, and
/// the picture is solved when every piece of its list is placed.
class PuzzleController : public MovingObjectsController {
public:
    /// Shown at a piece each time the player, a skip or an action places it.
    Ref<VX::vxEffect> PiecePlacedEffect;
    /// Snap distance, in local units, for pieces without their own.
    int32_t PositionPrecision = 30;
    /// Pieces that are not placed wear NonPlacedColor.
    bool ChangeNonPlacedColor = false;
    Rgba NonPlacedColor{1, 1, 1, 1};

    void CheckWinState() override;
    Wait OnSkip() override;
    void OnObjectMoved(Ref<MovingObject> obj) override;
    /// A piece was placed; `atStart` when by loading or a reset, which shows no effect.
    virtual void OnPuzzlePiecePlaced(Ref<PuzzlePiece> piece, bool atStart);

    /// The handler subscribed to every piece.
    void PuzzlePiecePlaced(Ref<PuzzlePiece> piece, bool atStart);
    /// Only the moving pieces' start, for derived controllers that subscribe to the pieces themselves.
    void BaseStart() { MovingObjectsController::OnFirstFrame(); }

protected:
    void OnFirstFrame() override;

private:
    static bool HasFixedSorting(const PuzzlePiece& piece);
};

} // namespace Minigames
