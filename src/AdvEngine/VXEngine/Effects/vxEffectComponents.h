#pragma once

#include "AdvEngine/VXEngine/Effects/vxEffect.h"

namespace VX {

/// An effect that switches listed screen filters off when its scene fades out, and completes when they have faded.
class vxEffectComponents : public vxEffect {
public:
    std::vector<Ref<Engine::Component>> ComponentsWaitsDisable;

    /// Every live instance, in creation order.
    static const std::vector<Ref<vxEffectComponents>>& List();

    void StartEffect() override;
    bool IsAnimationsComplete() const override;

private:
    void OnCreate() override;
    void OnDestroy() override;
    Routine CheckAnimation(AnimationDelegate callback) override;
};

} // namespace VX
