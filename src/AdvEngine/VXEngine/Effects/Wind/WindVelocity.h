#pragma once

#include "AdvEngine/Game.h"

namespace VX {

class WindVelocityReciever;

/// Passes the wind to its receivers: the velocity gliding from the old to the new value over each change period,
/// and every gust force as it comes.
class WindVelocity : public Engine::Component {
public:
    std::vector<Ref<WindVelocityReciever>> Objects;

    void ChangeWindVelocity(bool changed, float velocity);
    void WindManager_OnWindBlowChange(float force);
    float CurrentVelocity() const { return mCurVel; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

    float mCurVel = 0;
    float mVelTo = 0;
    float mVelFrom = 0;
    bool mNeedChange = false;
};

} // namespace VX
