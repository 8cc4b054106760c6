#pragma once

#include "AdvEngine/Minigames/MovingObjects/MovingObject.h"

namespace Minigames {

class PuzzleController;
class PuzzlePiece;

using PuzzlePiecePlacedHandler = Callback<Ref<PuzzlePiece>, bool /*atStart*/>;

/// A piece of a picture. Its place is where it lies as authored (the whole picture); it starts at its start marker.
/// Dropped nearer than its snap distance, it snaps there, is fixed and reports itself placed.
class PuzzlePiece : public MovingObject {
public:
    /// Where the piece lies until it is placed; its object is hidden.
    Ref<SceneObject> StartPosition;
    /// Authored: already placed. At run time: placed now.
    bool isPlaced = false;
    Ref<VX::vxEffect> PiecePlacedEffect;
    /// Zero or less: the controller's.
    int32_t PositionPrecision = -1;
    /// With SetToRightPos, a placed piece takes the fixed sorting order `sorting`.
    bool needSorting = false;
    int32_t sorting = 0;
    bool DisableDragOnPlaced = true;
    /// A placed piece is put exactly on its place.
    bool SetToRightPos = true;

    /// With whether the placement came from loading or a reset (no effects then).
    Event<Ref<PuzzlePiece>, bool> OnPuzzlePiecePlaced;

    /// The place test, as a drop would run it; when it places the piece, the position is saved.
    bool CheckPlaceBeforeMove();
    void SetIsSnap(bool snap);
    /// Moves the piece and saves where it is.
    void SetSnapPos(Vec3 position);
    Vec3 GetRightPosition() const { return RightPosition; }
    void PlaceToRightPosition() { OnPlacedToRightPosition(/*atStart=*/false); }
    bool CheckRightPosition() const;
    void LoadPlaced();
    void SavePlaced();
    void ResetPlaced();
    /// Plays an effect at the piece and removes it when it has ended.
    void ShowEffect(Ref<VX::vxEffect> effect);
    /// Finds the controller among the parents, once; it gives the snap distance and the tint.
    void CheckController();
    bool InitIsPlaced() const { return initIsPlaced_; }

    void SetActive(bool active) override;
    void Reset() override;
    /// A placed piece with its own order keeps it.
    bool HasFixedSorting() const override { return isPlaced && needSorting; }
    /// Run first on every drop: places the piece when it is at its place, else takes a placed one off.
    virtual bool PuzzlePiece_OnObjectBeforeMove(Ref<MovingObject> piece);

protected:
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    void OnPlacedToRightPosition(bool atStart);
    /// Takes the piece off its place; the controller tests the picture again.
    void Unplace();
    /// Dragging is on unless a placed piece is fixed.
    void UpdateDragging();
    void TintIfLoose();
    Routine Start();

    Vec3 RightPosition{0, 0, 0};
    Ref<PuzzleController> controller;
    Rgba MyOriginColor{1, 1, 1, 1};
    bool ChangeNonPlacedColor = false;
    bool initIsPlaced_ = false;
};

} // namespace Minigames
