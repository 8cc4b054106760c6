/*
 * Turns the wind manager's events into calls on the receivers. A velocity change merely notes the
 * two ends of a glide, and OnLateFrame works out the value between them from the manager's timers;
 * a gust force is passed on at once. The events are static, so the handlers added on enabling are
 * removed on disabling.
 */
#include "AdvEngine/VXEngine/Effects/Wind/WindVelocity.h"

#include "AdvEngine/VXEngine/Effects/Wind/WindManager.h"
#include "AdvEngine/VXEngine/Effects/Wind/WindVelocityReciever.h"

ENGINE_TYPE(VX::WindVelocity, Engine::Component, Objects);

namespace VX {

void WindVelocity::OnEnable() {
    WindManager::OnWindChange.Add(this, &WindVelocity::ChangeWindVelocity);
    WindManager::OnWindBlowChange.Add(this, &WindVelocity::WindManager_OnWindBlowChange);
}

void WindVelocity::OnDisable() {
    WindManager::OnWindChange.Remove(this, &WindVelocity::ChangeWindVelocity);
    WindManager::OnWindBlowChange.Remove(this, &WindVelocity::WindManager_OnWindBlowChange);
}

void WindVelocity::ChangeWindVelocity(bool /*changed*/, float velocity) {
    mNeedChange = true;
    mVelTo = velocity;
    // Starting from the current value keeps a change in mid-glide from making a jump.
    mVelFrom = mCurVel;
}

// The velocity glides from the old value to the new one over the whole change period.
void WindVelocity::OnLateFrame() {
    if (!mNeedChange) return;
    const Ref<WindManager> wind = WindManager::Instance();
    if (!wind) return;
    const float period = wind->GetChangeTime();
    // With 4 s left of 10, t is 0.6, and a glide from 20 to -30 stands at -10.
    const float t = period > 0 ? std::clamp(1 - wind->GetCurrentTime() / period, 0.0f, 1.0f) : 1.0f;
    mCurVel = mVelFrom + (mVelTo - mVelFrom) * t;
    for (const Ref<WindVelocityReciever> receiver : Objects) {
        if (receiver) receiver->ChangeVelocity(mCurVel);
    }
}

void WindVelocity::WindManager_OnWindBlowChange(float force) {
    for (const Ref<WindVelocityReciever> receiver : Objects) {
        if (receiver) receiver->ChangeWindBlow(force);
    }
}

} // namespace VX
