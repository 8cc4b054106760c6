/*
 * Turns each tool report into one stamp or a row of stamps between the last texel and the new one,
 * then uploads them together. It also averages how much of the brush lay over clear cover and
 * keeps that in mNumAlphaOver.
 */
#include "AdvEngine/Minigames/Hatching/mgHatchingMovedController.h"

#include "AdvEngine/Minigames/Hatching/HatchingRules.h"

ENGINE_TYPE(Minigames::mgHatchingMovedController, Minigames::mgHatchingInventoryController, HatchingSpeed,
            MaxHatchingToolStep);

namespace Minigames {
namespace {

/// A single stamp stops just short of full force.
constexpr float kSingleStampForce = 0.99995f;

} // namespace

void mgHatchingMovedController::OnCreate() {
    mgHatchingInventoryController::OnCreate();
    *Controller = this;
}

void mgHatchingMovedController::OnDestroy() {
    *Controller = nullptr;
    mgHatchingInventoryController::OnDestroy();
}

void mgHatchingMovedController::DoHatchingWork(int32_t x, int32_t y, bool wasInside) {
    mNumAlphaOver = 0;
    // A tool that rests on its texel stamps nothing and reports 0.
    if (x == mLastX && y == mLastY) return;
    const auto stamps = wasInside ? HatchingRules::StrokeStamps({mLastX, mLastY}, {x, y}, MaxHatchingToolStep)
                                  : std::vector<std::array<int32_t, 2>>{};
    if (stamps.empty()) {
        mNumAlphaOver = DoHatching(x, y, kSingleStampForce);
    } else {
        int32_t overClear = 0;
        for (const auto& [sx, sy] : stamps) overClear += DoHatching(sx, sy, HatchingSpeed);
        // The mean per stamp, rounded down: counts of 10, 20 and 31 give 61 / 3 = 20.
        mNumAlphaOver = overClear / static_cast<int32_t>(stamps.size());
    }
    mLastX = x;
    mLastY = y;
    ApplyStamps();
}

} // namespace Minigames
