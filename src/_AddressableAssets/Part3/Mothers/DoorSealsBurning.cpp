/*
 * Adds two sounds to the hatching game it builds on: one as its own tool is taken up, one as work
 * uncovers new pixels. The drag broadcast is not tied to one object, so the handler lets through
 * just this game's tool, and just while active.
 */
#include "_AddressableAssets/Part3/Mothers/DoorSealsBurning.h"

#include "AdvEngine/VXEngine/Input/DragableObject.h"
#include "AdvEngine/VXEngine/Sound/SoundComponent.h"

ENGINE_TYPE(QV1::DoorSealsBurning, Minigames::mgHatchingTimedController, TakeSound, MeltSound);

namespace QV1 {

void DoorSealsBurning::OnFirstFrame() {
    mgHatchingTimedController::OnFirstFrame();
    DragableObject::OnDragStartBroadcast.Add(this, &DoorSealsBurning::HandleDragStart);
}

void DoorSealsBurning::OnDestroy() {
    DragableObject::OnDragStartBroadcast.Remove(this, &DoorSealsBurning::HandleDragStart);
    mgHatchingTimedController::OnDestroy();
}

void DoorSealsBurning::HandleDragStart(Ref<DragableObject> dragable) {
    if (!IsActive() || dragable != HatchingToolDragableComponent) return;
    // Taken up again, the flame starts afresh where it is brought to the wax.
    mIsEnter = false;
    if (TakeSound) TakeSound->PlayMe();
}

void DoorSealsBurning::DoHatchingWork(int32_t x, int32_t y, bool wasInside) {
    // Read before the base works, since that call may raise the count: from 120 to 135 the sizzle
    // starts, from 135 to 135 it doesn't. A sizzle still playing is not restarted.
    const int32_t before = mShowedPixelsNum;
    mgHatchingTimedController::DoHatchingWork(x, y, wasInside);
    if (MeltSound && mShowedPixelsNum > before && !MeltSound->IsPlaying()) MeltSound->PlayMe();
}

} // namespace QV1
