#pragma once

#include "AdvEngine/Game.h"

namespace Engine {
class AnimatorController;
}

namespace VX {

class vxEffect;

/// A scene object that fades its scene in or out with an effect. While the fade's end step runs it counts as a
/// locker of the shared buttons of its scene.
class FadeObjectBase : public Engine::Component {
public:
    Ref<vxEffect> FadeEffect;
    Ref<Engine::AnimatorController> FadeAnimatorController;

    /// Plays the fade effect here (a copy of it when it lives elsewhere); none without one.
    Ref<vxEffect> StartEffect();
    Ref<vxEffect> CurrEffect() const { return currEffect; }
    /// Registers or unregisters it as a locker with every active shared button lock below its scene's root.
    void DisableInteractions();
    void EnableInteractions();

protected:
    void OnFirstFrame() override;
    /// The end of the fade; the base releases the scene's buttons.
    virtual void AnimationEnd() { EnableInteractions(); }
    void EffectEnded();

    Ref<vxEffect> currEffect;
};

} // namespace VX
