#pragma once

#include "AdvEngine/VXEngine/Singleton/SingletonMB.h"

namespace VX {

class RootObject;
class vxEffect;

/// Plays the closing effects that a scene carries before it is unloaded, and tells when all of them have ended.
class LoadingFader : public SingletonMB<LoadingFader> {
public:
    /// The fade-outs of this root have all ended.
    static inline StaticEvent<Ref<RootObject>> OnFadeoutComplete;

    /// Starts the enabled, active fade-out objects and every effect-component set under the root, and answers them.
    std::vector<Ref<vxEffect>> StartFadeoutEffectForObject(Ref<RootObject> root);

private:
    Routine WaitForEffects(Ref<RootObject> root, std::vector<Ref<vxEffect>> effects);
};

} // namespace VX
