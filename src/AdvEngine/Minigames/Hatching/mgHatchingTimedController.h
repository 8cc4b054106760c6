#pragma once

#include "AdvEngine/Minigames/Hatching/mgHatchingInventoryController.h"
#include "Engine/Core/Time.h"

namespace Minigames {

/// A scratch-off burnt away over time: while the tool is over the cover, a flame point wandering about it burns the
/// cover, each burn the stronger the longer since the one before. The flame point runs in straight legs at a random
/// speed from one random offset of the tool to the next.
class mgHatchingTimedController : public mgHatchingInventoryController {
public:
    /// Seconds of burning that clear a texel of full strength.
    float SpeedForTimedHatching = 0.5f;
    /// Burn steps within those seconds.
    int32_t HatchingCheckTime = 10;
    /// How far from the tool the flame point strays, in texels.
    float FlametongueShakeRadius = 32;
    /// Texels a second of the flame point.
    float FlametongueShakeMinSpeed = 16;
    float FlametongueShakeMaxSpeed = 32;

    Engine::Time::WallTime mLastHatchingTime{};
    float mSpeedForTimedHatchingParam = 0;
    /// Seconds between two burn steps.
    float mHatchingCheckTime = 0;
    Vec2 mFlametongueOrigin{0, 0};
    /// The current leg, from the previous offset.
    Vec2 mFlametongueDir{0, 0};
    /// The offset the current leg starts from.
    Vec2 mFlametonguePrevDir{0, 0};
    Engine::Time::WallTime mCurFlametongueStartTime{};
    Engine::Time::WallTime mCurFlametongueEndTime{};
    /// The share of the leg run in a second.
    float mCurFlametongueTimeParam = 0;
    int32_t mFrameCount = 0;

    /// Sets the time factors when the flag changes, then prepares.
    void SetMinigameActive(bool bActive) override;
    void DoHatchingWork(int32_t x, int32_t y, bool wasInside) override;

    /// Where the flame burns now, for a tool at (x, y).
    Vec2 FlamePoint(int32_t x, int32_t y) const;

private:
    Vec2 RandomOffset() const;
    void StartLeg(Engine::Time::WallTime now);
};

} // namespace Minigames
