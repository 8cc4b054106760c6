#pragma once

#include "AdvEngine/Minigames/MovingObjects/MovingObject.h"

namespace Minigames {

class PuzzlePiece;

/// The minigame of picture pieces dragged onto their places; it gives the pieces their snap distance.
class PuzzleController : public Engine::Component {
public:
    int32_t PositionPrecision = 30;
};

/// A piece of a picture. Its place is where it lies as authored; close enough to it, it snaps there and is placed.
class PuzzlePiece : public MovingObject {
public:
    using PuzzlePiecePlacedHandler = Callback<Ref<PuzzlePiece>, bool /*atStart*/>;

    /// The place test; when it places the piece, the position is saved.
    bool CheckPlaceBeforeMove();
    bool CheckRightPosition() const;
    Vec3 GetRightPosition() const { return RightPosition; }
    void LoadPlaced();
    void SavePlaced();

    Event<Ref<PuzzlePiece>, bool> OnPuzzlePiecePlaced;

    bool isPlaced = false;
    /// Zero or less: the controller's.
    int32_t PositionPrecision = -1;
    bool SetToRightPos = true;
    bool DisableDragOnPlaced = true;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    void CheckController();
    void OnPlacedToRightPosition(bool atStart);

    Vec3 RightPosition{0, 0, 0};
    Ref<PuzzleController> controller;
};

} // namespace Minigames
