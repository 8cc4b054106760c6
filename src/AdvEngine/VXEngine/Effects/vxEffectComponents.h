#pragma once

#include "AdvEngine/VXEngine/Effects/vxEffect.h"

namespace VX {

/// An effect that the faded unload of its scene plays, enabled or not: it switches the listed black-screen and blur
/// filters off and completes once they have faded away. Other kinds in the list are passed over.
class vxEffectComponents : public vxEffect {
public:
    std::vector<Ref<Engine::Component>> ComponentsWaitsDisable;

    /// Every live instance, in creation order.
    static const std::vector<Ref<vxEffectComponents>>& List();

    void StartEffect() override;
    bool IsAnimationsComplete() const override;

protected:
    Routine CheckAnimation(AnimationDelegate callback) override;

private:
    void OnCreate() override;
    void OnDestroy() override;
};

} // namespace VX
