#include "AdvEngine/Minigames/Puzzle/PuzzlePiece.h"

#include "AdvEngine/VXEngine/Input/DragableObject.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"

ENGINE_TYPE(Minigames::PuzzleController, Engine::Component, PositionPrecision);
ENGINE_TYPE(Minigames::PuzzlePiece, Minigames::MovingObject, isPlaced, PositionPrecision, SetToRightPos,
            DisableDragOnPlaced);

namespace Minigames {

void PuzzlePiece::OnCreate() {
    MovingObject::OnCreate();
    RightPosition = Owner().LocalPosition();
}

void PuzzlePiece::OnFirstFrame() {
    LoadPos();
    if (!isPlaced) LoadPlaced();
    CheckController();
}

void PuzzlePiece::CheckController() {
    if (controller || !Owner().IsActiveInHierarchy()) return;
    for (Ref<SceneObject> object = &Owner(); object && !controller; object = object->Parent()) {
        controller = object->GetComponent<PuzzleController>();
    }
    if (!controller) {
        Log::Error("PuzzlePiece " + Owner().Name() + " need to have PuzzleController component in one of his parents",
                   &Owner());
        return;
    }
    if (PositionPrecision <= 0) PositionPrecision = controller->PositionPrecision;
}

bool PuzzlePiece::CheckRightPosition() const {
    const Vec2 offset = Vec2(Owner().LocalPosition()) - Vec2(RightPosition);
    return glm::length(offset) < static_cast<float>(PositionPrecision);
}

bool PuzzlePiece::CheckPlaceBeforeMove() {
    CheckController();
    if (isPlaced || !CheckRightPosition()) return false;
    OnPlacedToRightPosition(/*atStart=*/false);
    SavePos();
    return true;
}

void PuzzlePiece::OnPlacedToRightPosition(bool atStart) {
    isPlaced = true;
    if (SetToRightPos) Owner().SetLocalPosition(RightPosition);
    if (DisableDragOnPlaced) {
        if (const Ref<DragableObject> drag = Owner().GetComponent<DragableObject>()) drag->SetEnabled(false);
    }
    SavePlaced();
    OnPuzzlePiecePlaced.Raise(this, atStart);
}

void PuzzlePiece::LoadPlaced() { isPlaced = Profile::LoadLocalVar<bool>(Owner().Name() + "_isPlaced", SceneName()); }

void PuzzlePiece::SavePlaced() { Profile::SaveLocalVar(Owner().Name() + "_isPlaced", isPlaced, SceneName()); }

} // namespace Minigames
