#pragma once

#include "AdvEngine/VXEngine/Effects/vxEffect.h"

namespace VX {

/// An effect set that the faded unload of its scene plays, enabled or not. It lists the screen filters to switch off
/// when its scene fades out.
class vxEffectComponents : public vxEffect {
public:
    std::vector<Ref<Engine::Component>> ComponentsWaitsDisable;

    /// Every live instance, in creation order.
    static const std::vector<Ref<vxEffectComponents>>& List();

private:
    void OnCreate() override;
    void OnDestroy() override;
};

} // namespace VX
