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

class CanvasFadeBase;
class FadeSimple;
class SoundComponent;

/// Gathers the parts on its object (animator, sprite animator, timeline, particles, tweens, canvas fades, a simple
/// fade and a sound), starts or stops them together, and tells callers when all the visible ones have ended. The
/// sound is started with the rest but never awaited.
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
    std::vector<Ref<CanvasFadeBase>> canvas_fades;
    Ref<VX::SoundComponent> soundComponent;
    Ref<Engine::Timeline> playableDirector;

    /// A copy of the template under the parent, active and with its parts found.
    static Ref<vxEffect> InstantiateEffect(Ref<vxEffect> effect, Ref<SceneObject> parent, bool bSetPosition,
                                           bool bWorldPositionStays);

    /// Starts, on this effect's object, a wait for all parts to end, then the callback (or OnAnimationComplete).
    /// Never completes inside the call.
    Routine WaitForAnimation(AnimationDelegate callback = {});
    /// The same wait on the shared routine host: held while this object is inactive, dropped if the effect goes.
    void WaitForAnimationContinues(AnimationDelegate callback);
    virtual void StartEffect();
    void StopEffect();
    /// Removes the parts and this component; the object stays.
    void DestroyAll();
    void SetIgnoreTimeScale(bool ignore);
    void SetAnimatiorController(Ref<Engine::AnimatorController> controller);
    /// Passed to the animator, when there is one.
    void SetTrigger(int id);
    void SetFloat(int id, float value);
    /// Copies the effect and its parts onto another object and answers the copy.
    Ref<vxEffect> ApplyForObject(Ref<SceneObject> target);
    /// Sets every authored field of `destination` to that of `source`, a component of the same kind.
    static void CopyComponent(Component& destination, const Component& source);
    void OnEvent() { OnAnimationEvent.Raise(); }
    void OnAnimationCompleteEvent() { OnAnimationComplete.Raise(); }

    virtual bool IsAnimationsComplete() const;
    /// False only while a sound that is not looped and plays when started has not yet played to its end.
    virtual bool IsSoundsComplete() const;
    /// Finds the parts, once.
    void InitializeVariables();

protected:
    void OnFirstFrame() override;
    virtual Routine CheckAnimation(AnimationDelegate callback);
    void Complete(const AnimationDelegate& callback);
    bool HasAnyPart() const;
    void FindSound(SceneObject& object);

    bool bInitialized = false;
    bool _bIgnoreTimeScale = false;
};

} // namespace VX
