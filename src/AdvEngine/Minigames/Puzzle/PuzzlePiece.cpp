/*
 * Moves a piece between loose and placed and keeps that state saved. OnCreate takes the authored
 * position as the right place, Start loads the saved state and the controller's settings, and a
 * frame later any placement is raised. A drop comes in through PuzzlePiece_OnObjectBeforeMove,
 * which places the piece or takes it off. Drops, skips, loading and resets share
 * OnPlacedToRightPosition, so its steps hold for all of them.
 */
#include "AdvEngine/Minigames/Puzzle/PuzzlePiece.h"

#include "AdvEngine/Minigames/Puzzle/PuzzleController.h"
#include "AdvEngine/Minigames/Puzzle/PuzzleRules.h"
#include "AdvEngine/VXEngine/Effects/vxEffect.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"

ENGINE_TYPE(Minigames::PuzzlePiece, Minigames::MovingObject, StartPosition, isPlaced, PiecePlacedEffect,
            PositionPrecision, needSorting, sorting, DisableDragOnPlaced, SetToRightPos);

namespace Minigames {

void PuzzlePiece::OnCreate() {
    MovingObject::OnCreate();
    MyOriginColor = GetObjectColor();
    // Kept before loading can overwrite isPlaced; a reset returns to it.
    initIsPlaced_ = isPlaced;
    // Must be read before the piece goes to its marker, or the marker would become its place.
    RightPosition = Owner().LocalPosition();
    if (StartPosition) {
        StartPosition->SetActive(false);
        if (!isPlaced) Owner().SetLocalPosition(StartPosition->LocalPosition());
    }
    // Before the controller's own handler, so that a drop finds the piece placed already.
    OnObjectBeforeMove.Add(this, &PuzzlePiece::PuzzlePiece_OnObjectBeforeMove);
}

void PuzzlePiece::OnFirstFrame() { StartRoutine(Start()); }

Routine PuzzlePiece::Start() {
    MovingObject::OnFirstFrame();
    // A piece authored as placed ignores the saved state.
    if (!initIsPlaced_) LoadPlaced();
    UpdateDragging();
    CheckController();
    // Wait for the controller to subscribe to the placements.
    co_await NextFrame();
    // A piece lying at its place counts as placed even when the saved flag says otherwise.
    if (isPlaced || CheckRightPosition()) OnPlacedToRightPosition(/*atStart=*/true);
    TintIfLoose();
}

void PuzzlePiece::CheckController() {
    // Once the controller is found the settings are not taken again. While the piece is inactive
    // nothing is looked up, and a later call tries again.
    if (controller || !Owner().IsActiveInHierarchy()) return;
    if (Owner().Parent()) controller = Owner().GetComponentInParents<PuzzleController>(Inactive::Include);
    if (!controller) {
        Log::Error("PuzzlePiece " + Owner().Name() + " need to have PuzzleController component in one of his parents",
                   &Owner());
        return;
    }
    PositionPrecision = PuzzleRules::SnapDistance(PositionPrecision, controller->PositionPrecision);
    ChangeNonPlacedColor = controller->ChangeNonPlacedColor;
}

bool PuzzlePiece::CheckRightPosition() const {
    return PuzzleRules::IsAtPlace(Owner().LocalPosition(), RightPosition, PositionPrecision);
}

bool PuzzlePiece::PuzzlePiece_OnObjectBeforeMove(Ref<MovingObject> /*piece*/) {
    // Tested before isPlaced, so a placed piece dropped at its place again is placed anew, event
    // and effect included.
    if (CheckRightPosition()) {
        OnPlacedToRightPosition(/*atStart=*/false);
        return true;
    }
    if (isPlaced) Unplace();
    return false;
}

bool PuzzlePiece::CheckPlaceBeforeMove() {
    CheckController();
    const bool placed = PuzzlePiece_OnObjectBeforeMove(this);
    if (placed) SavePos();
    return placed;
}

void PuzzlePiece::SetIsSnap(bool snap) {
    // Only the change from off to on runs the place test; setting true twice does nothing more.
    const bool turnedOn = snap && !SetToRightPos;
    SetToRightPos = snap;
    if (!turnedOn) return;
    CheckController();
    CheckPlaceBeforeMove();
}

void PuzzlePiece::SetSnapPos(Vec3 position) {
    Owner().SetLocalPosition(position);
    SavePos();
}

void PuzzlePiece::OnPlacedToRightPosition(bool atStart) {
    // Set before the event is raised, because the controller's handler counts the pieces by this
    // flag.
    isPlaced = true;
    if (SetToRightPos) Owner().SetLocalPosition(RightPosition);
    if (DisableDragOnPlaced) SetMovingEnabled(false);
    // The controller tests the same two fields and then leaves the piece out of its move to the
    // back, so this order stands.
    if (needSorting && SetToRightPos) {
        SetSortingOrder(sorting);
        SaveSort();
    }
    SavePlaced();
    if (OnPuzzlePiecePlaced.HasListeners()) {
        OnPuzzlePiecePlaced.Raise(this, atStart);
    } else {
        Log::Error("Puzzle Controller are not subscribed", &Owner());
    }
    if (!atStart) ShowEffect(PiecePlacedEffect);
    // Later drops of a placed piece show no moved effect.
    ObjectMovedEffect = nullptr;
    // A drag authored to return stays where the piece snapped.
    if (const Ref<DragableObject> drag = GetDragObj()) drag->ReturnBackOnce = false;
    // Takes off the tint that TintIfLoose gave.
    if (ChangeNonPlacedColor) SetObjectColor(MyOriginColor);
}

void PuzzlePiece::Unplace() {
    isPlaced = false;
    // The flag is cleared first, so that the win test below counts without this piece.
    SavePlaced();
    // A picture that was whole is whole no longer.
    if (controller) controller->CheckWinState();
}

void PuzzlePiece::LoadPlaced() { isPlaced = Profile::LoadLocalVar<bool>(Key("_isPlaced"), SceneName()); }

void PuzzlePiece::SavePlaced() { Profile::SaveLocalVar(Key("_isPlaced"), isPlaced, SceneName()); }

void PuzzlePiece::ResetPlaced() {
    isPlaced = initIsPlaced_;
    SavePlaced();
}

void PuzzlePiece::UpdateDragging() { SetMovingEnabled(!(DisableDragOnPlaced && isPlaced)); }

void PuzzlePiece::TintIfLoose() {
    if (!isPlaced && ChangeNonPlacedColor && controller) SetObjectColor(controller->NonPlacedColor);
}

void PuzzlePiece::SetActive(bool active) {
    MovingObject::SetActive(active);
    // Comes after the base call, so a fixed piece ends up not draggable whatever that call set.
    if (isPlaced && DisableDragOnPlaced) SetMovingEnabled(false);
}

void PuzzlePiece::Reset() {
    MovingObject::Reset();
    // The authored state has to be back before the marker, the dragging and the place test below,
    // which all depend on isPlaced.
    ResetPlaced();
    if (StartPosition && !isPlaced) {
        Owner().SetLocalPosition(StartPosition->LocalPosition());
        // Saved again at the marker: a reload must not find the piece on its place.
        SavePos();
    }
    UpdateDragging();
    if (isPlaced || CheckRightPosition()) OnPlacedToRightPosition(/*atStart=*/true);
    TintIfLoose();
}

void PuzzlePiece::ShowEffect(Ref<vxEffect> effect) { PlayEffectOnce(effect); }

} // namespace Minigames
