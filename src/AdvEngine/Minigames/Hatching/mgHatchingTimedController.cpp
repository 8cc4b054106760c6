/*
 * Burns the cover at a point that wanders around the tool, at most once per check interval. A
 * report that comes too early returns without touching the clock, so the waiting time adds up and
 * goes into the force of the next burn. Each leg of the wander begins at the offset where the one
 * before was to end, which keeps the flame's path joined up.
 */
#include "AdvEngine/Minigames/Hatching/mgHatchingTimedController.h"

#include "AdvEngine/Minigames/Hatching/HatchingRules.h"
#include "AdvEngine/Platforms/PlatformRestriction.h"
#include "Engine/Core/Random.h"

ENGINE_TYPE(Minigames::mgHatchingTimedController, Minigames::mgHatchingInventoryController, SpeedForTimedHatching,
            HatchingCheckTime, FlametongueShakeRadius, FlametongueShakeMinSpeed, FlametongueShakeMaxSpeed);

namespace Minigames {
namespace {

/// On mobile platforms only every fifth step burns.
constexpr int32_t kMobileStepsPerBurn = 5;

float Seconds(Engine::Time::WallTime from, Engine::Time::WallTime to) {
    return std::chrono::duration<float>(to - from).count();
}

} // namespace

void mgHatchingTimedController::SetMinigameActive(bool bActive) {
    // Compared before the base call, because the preparation there changes mIsActive.
    if (bActive != mIsActive) {
        mSpeedForTimedHatchingParam = 1 / SpeedForTimedHatching;
        // With 0.5 seconds and 10 checks, a burn is due every 0.05 seconds, and the factor above
        // is 2.
        mHatchingCheckTime = SpeedForTimedHatching / static_cast<float>(HatchingCheckTime);
        mLastHatchingTime = Engine::Time::UtcNow();
    }
    mgHatchingInventoryController::SetMinigameActive(bActive);
}

void mgHatchingTimedController::DoHatchingWork(int32_t x, int32_t y, bool wasInside) {
    // The count moves only on mobile, since the platform is tested first; it starts at 0, so
    // reports 1, 6 and 11 get through.
    if (VX::PlatformRestriction::IsPlatform(VX::PlatformSettingBase::PlatformsEnum::Mobile, /*invert=*/false) &&
        mFrameCount++ % kMobileStepsPerBurn != 0)
        return;
    const Engine::Time::WallTime now = Engine::Time::UtcNow();
    const float elapsed = Seconds(mLastHatchingTime, now);
    if (mHatchingCheckTime > elapsed) return;
    mFlametongueOrigin = Vec2(static_cast<float>(x), static_cast<float>(y));
    if (!wasInside) {
        mFlametongueDir = RandomOffset();
        mFlametonguePrevDir = Vec2(0, 0);
        StartLeg(now);
    } else if (now > mCurFlametongueEndTime) {
        // The finished leg is added to the start offset. From (0, 0) with leg (10, 0) the start
        // becomes (10, 0); a new random target (4, 6) then gives the leg (-6, 6).
        mFlametonguePrevDir += mFlametongueDir;
        mFlametongueDir = RandomOffset() - mFlametonguePrevDir;
        StartLeg(now);
    }
    const Vec2 flame = FlamePoint(x, y);
    DoHatching(static_cast<int32_t>(flame.x), static_cast<int32_t>(flame.y),
               HatchingRules::BurnForce(mSpeedForTimedHatchingParam, elapsed));
    ApplyStamps();
    mLastHatchingTime = now;
    mLastX = x;
    mLastY = y;
}

Vec2 mgHatchingTimedController::FlamePoint(int32_t x, int32_t y) const {
    const float run = mCurFlametongueTimeParam * Seconds(mCurFlametongueStartTime, Engine::Time::UtcNow());
    return Vec2(static_cast<float>(x), static_cast<float>(y)) + mFlametonguePrevDir + mFlametongueDir * run;
}

Vec2 mgHatchingTimedController::RandomOffset() const {
    return Vec2(Engine::Random::Range(-FlametongueShakeRadius, FlametongueShakeRadius),
                Engine::Random::Range(-FlametongueShakeRadius, FlametongueShakeRadius));
}

void mgHatchingTimedController::StartLeg(Engine::Time::WallTime now) {
    const float speed = Engine::Random::Range(FlametongueShakeMinSpeed, FlametongueShakeMaxSpeed);
    const float length = glm::length(mFlametongueDir);
    mCurFlametongueStartTime = now;
    mCurFlametongueEndTime = now;
    // A leg of no length (a flame that does not wander) stays where it is, and is over at once.
    mCurFlametongueTimeParam = length > 0 ? speed / length : 0;
    if (mCurFlametongueTimeParam <= 0) return;
    // A leg 40 texels long at speed 20 has the factor 0.5, so it ends 1 / 0.5 = 2 seconds after
    // its start.
    mCurFlametongueEndTime += std::chrono::duration_cast<Engine::Time::WallTime::duration>(
        std::chrono::duration<float>(1 / mCurFlametongueTimeParam));
}

} // namespace Minigames
