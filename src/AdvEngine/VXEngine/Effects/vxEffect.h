#pragma once

#include "AdvEngine/Game.h"

namespace Engine {
class Animator;
class AnimatorController;
class ParticleSystem;
class SpriteAnimator;
class Timeline;
class TweenAnimation;
} // namespace Engine

namespace VX {

class FadeSimple;

/// Gathers the animation parts on its object (animator, sprite animator, timeline, particles, tweens and a simple
/// fade), starts or stops them together, and tells callers when all of them have ended.
class vxEffect : public Engine::Component {
public:
    using AnimationDelegate = Callback<>;

    /// A wait started without a callback has completed.
    Event<> OnAnimationComplete;
    Event<> OnAnimationEvent;

    Ref<SceneObject> FadeSimplePrefab;
    Ref<SceneObject> place;
    Ref<Engine::Animator> animator;
    Ref<Engine::SpriteAnimator> spriteAnimator;
    Ref<Engine::ParticleSystem> particle;
    Ref<VX::FadeSimple> FadeSimple;
    std::vector<Ref<Engine::TweenAnimation>> tweens;
    Ref<Engine::Timeline> playableDirector;

    /// A copy of the template under the parent, active and with its parts found.
    static Ref<vxEffect> InstantiateEffect(Ref<vxEffect> effect, Ref<SceneObject> parent, bool bSetPosition,
                                           bool bWorldPositionStays);

    /// Starts, on this effect's object, a wait for all parts to end, then the callback (or OnAnimationComplete).
    /// Never completes inside the call.
    Routine WaitForAnimation(AnimationDelegate callback = {});
    virtual void StartEffect();
    void StopEffect();
    /// Removes the parts and this component; the object stays.
    void DestroyAll();
    void SetIgnoreTimeScale(bool ignore);
    void SetAnimatiorController(Ref<Engine::AnimatorController> controller);
    /// Copies the effect and its parts onto another object and answers the copy.
    Ref<vxEffect> ApplyForObject(Ref<SceneObject> target);
    void OnEvent() { OnAnimationEvent.Raise(); }
    void OnAnimationCompleteEvent() { OnAnimationComplete.Raise(); }

    virtual bool IsAnimationsComplete() const;
    /// Finds the parts, once.
    void InitializeVariables();

protected:
    void OnFirstFrame() override;
    virtual Routine CheckAnimation(AnimationDelegate callback);
    void Complete(const AnimationDelegate& callback);
    bool HasAnyPart() const;

    bool bInitialized = false;
    bool _bIgnoreTimeScale = false;
};

} // namespace VX
