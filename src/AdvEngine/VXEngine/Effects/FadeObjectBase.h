#pragma once

#include "AdvEngine/Game.h"

namespace Engine {
class AnimatorController;
}

namespace VX {

class vxEffect;

/// A scene object that fades its scene in or out with an effect.
class FadeObjectBase : public Engine::Component {
public:
    Ref<vxEffect> FadeEffect;
    Ref<Engine::AnimatorController> FadeAnimatorController;

    /// Plays the fade effect here (a copy of it when it lives elsewhere); none without one.
    Ref<vxEffect> StartEffect();
    Ref<vxEffect> CurrEffect() const { return currEffect; }

protected:
    void OnFirstFrame() override;
    virtual void AnimationEnd() {}
    void EffectEnded();

    Ref<vxEffect> currEffect;
};

} // namespace VX
