#include "_AddressableAssets/Part3/Mothers/DrawerPlateRubbing.h"

#include "AdvEngine/VXEngine/Input/DragableObject.h"
#include "AdvEngine/VXEngine/Sound/SoundComponent.h"

ENGINE_TYPE(QV1::DrawerPlateRubbing, Minigames::mgHatchingMovedController, TakeSound);

namespace QV1 {

void DrawerPlateRubbing::OnFirstFrame() {
    mgHatchingMovedController::OnFirstFrame();
    DragableObject::OnDragStartBroadcast.Add(this, &DrawerPlateRubbing::HandleDragStart);
}

void DrawerPlateRubbing::OnDestroy() {
    DragableObject::OnDragStartBroadcast.Remove(this, &DrawerPlateRubbing::HandleDragStart);
    mgHatchingMovedController::OnDestroy();
}

void DrawerPlateRubbing::HandleDragStart(Ref<DragableObject> dragable) {
    if (!IsActive() || dragable != HatchingToolDragableComponent) return;
    // Taken up again, the pencil starts a new stroke where it is put down, not from where it was last lifted.
    mIsEnter = false;
    if (TakeSound) TakeSound->PlayMe();
}

} // namespace QV1
