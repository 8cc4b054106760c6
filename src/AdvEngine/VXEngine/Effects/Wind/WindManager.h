#pragma once

#include "AdvEngine/VXEngine/Singleton/SingletonMB.h"

namespace VX {

/// The one wind of the game: a velocity drawn anew every 5 to 20 s, and gusts whose force rises from 0.1 to a peak,
/// holds it a few seconds, falls back and pauses.
class WindManager : public SingletonMB<WindManager> {
public:
    using WindChangeHandler = Callback<bool /*changed*/, float /*velocity*/>;
    using WindBlowChangeHandler = Callback<float /*force*/>;

    static inline StaticEvent<bool, float> OnWindChange;
    static inline StaticEvent<float> OnWindBlowChange;

    static constexpr float BlowMin = 0.1f;
    static constexpr float BlowUpSpeed = 0.5f;
    static constexpr float BlowDownSpeed = 0.5f;

    /// Signed: negative blows the other way.
    float mVel = 1;
    float mRandTimer = 0;
    float mChangeTimer = 0;
    bool mVelChanged = true;
    float mMaxVelLimit = 100;
    float mMaxTimeLimit = 20;
    float BlowPause = 0;
    float BlowForce = 0;
    float BlowTime = 0;
    float BlowMax = 0;
    bool IsWindBlowStarted = false;
    bool IsWindBlowGrow = false;

    float GetMaxVelLimit() const { return mMaxVelLimit; }
    /// Time left until the next velocity change.
    float GetCurrentTime() const { return mRandTimer; }
    /// Length of the present change period.
    float GetChangeTime() const { return mChangeTimer; }
    void GenNewVel();
    void ChangeWindVelocity();
    void UpdateWindBlow(float frameTime);
    void WindBlowProcess(float frameTime);
    void WindBlowStart();
    void WindBlowEnd();

private:
    void OnFirstFrame() override;
    void OnFrame() override;
};

} // namespace VX
