#include "_AddressableAssets/Part3/Mothers/DrawerPlateRubbing.h"

#include "AdvEngine/VXEngine/Input/DragableObject.h"
#include "AdvEngine/VXEngine/Sound/SoundComponent.h"
#include "Engine/Graphics/Texture.h"

#include <algorithm>
#include <cmath>

ENGINE_TYPE(QV1::DrawerPlateRubbing, Minigames::mgHatchingInventoryController, StampSpacing, ScratchSound, TakeSound);

namespace QV1 {

void DrawerPlateRubbing::OnFirstFrame() {
    mgHatchingInventoryController::OnFirstFrame();
    DragableObject::OnDragStartBroadcast.Add(this, &DrawerPlateRubbing::HandleDragStart);
}

void DrawerPlateRubbing::OnDestroy() {
    DragableObject::OnDragStartBroadcast.Remove(this, &DrawerPlateRubbing::HandleDragStart);
    mgHatchingInventoryController::OnDestroy();
}

void DrawerPlateRubbing::HandleDragStart(Ref<DragableObject> dragable) {
    if (!IsActive() || dragable != HatchingToolDragableComponent) return;
    // Taken up again, the pencil starts a new stroke where it is put down, not from where it was last lifted.
    mIsEnter = false;
    if (TakeSound) TakeSound->PlayMe();
}

void DrawerPlateRubbing::DoHatchingWork(int32_t x, int32_t y, bool wasInside) {
    const int32_t before = mShowedPixelsNum;
    if (wasInside) {
        Stroke(x, y);
    } else {
        DoHatching(x, y, 1);
    }
    mLastX = x;
    mLastY = y;
    ApplyStamps();
    if (ScratchSound && mShowedPixelsNum > before && !ScratchSound->IsPlaying()) ScratchSound->PlayMe();
}

void DrawerPlateRubbing::Stroke(int32_t x, int32_t y) {
    const Vec2 from(static_cast<float>(mLastX), static_cast<float>(mLastY));
    const Vec2 to(static_cast<float>(x), static_cast<float>(y));
    const int32_t stamps =
        std::max(1, static_cast<int32_t>(std::ceil(glm::length(to - from) / std::max(StampSpacing, 1.0f))));
    for (int32_t k = 1; k <= stamps; ++k) {
        const Vec2 at = from + (to - from) * (static_cast<float>(k) / static_cast<float>(stamps));
        DoHatching(static_cast<int32_t>(std::lround(at.x)), static_cast<int32_t>(std::lround(at.y)), 1);
    }
}

} // namespace QV1
