/*
 * Treats the animators, particles, fades, tweens, timeline and sound of one object as a single
 * effect that can be started, stopped, awaited and copied. InitializeVariables fills the empty
 * part references once, and the methods that need the parts early call it themselves. A wait polls
 * IsAnimationsComplete each frame and ends in Complete, which reports to the callback or the
 * event. InstantiateEffect copies the whole object, while ApplyForObject puts copies of the parts
 * on an existing one.
 */
#include "AdvEngine/VXEngine/Effects/vxEffect.h"

#include "AdvEngine/VXEngine/Effects/CanvasFadeBase.h"
#include "AdvEngine/VXEngine/Effects/FadeSimple.h"
#include "AdvEngine/VXEngine/Singleton/CoroutineManager.h"
#include "AdvEngine/VXEngine/Sound/SoundComponent.h"
#include "Engine/Content/Instantiate.h"
#include "Engine/Graphics/SpriteAnimator.h"
#include "Engine/Media/AudioSource.h"
#include "Engine/Motion/Animator.h"
#include "Engine/Motion/ParticleSystem.h"
#include "Engine/Motion/Timeline.h"
#include "Engine/Motion/TweenAnimation.h"

ENGINE_TYPE(VX::vxEffect, Engine::Component, FadeSimplePrefab, place, animator, spriteAnimator, particle, FadeSimple,
            tweens, canvas_fades, soundComponent, playableDirector, OnEvent, OnAnimationCompleteEvent);

namespace VX {
namespace {

/// The state's time is below 1 until its clip has played once; 0.99999 allows for rounding.
constexpr float kAnimationEnd = 0.99999f;

// A reference that is already set wins over what the object carries.
template <class T> void FindOnObject(SceneObject& object, Ref<T>& part) {
    if (!part) part = object.GetComponent<T>();
}

template <class T> void DestroyPart(Ref<T>& part) {
    Destroy(part);
    part = nullptr;
}

// The unchecked reference relies on the copy having its source's type. A missing part leaves the
// target's reference empty, so that InitializeVariables may still find one there.
template <class T> void CopyPart(Ref<T> part, SceneObject& target, Ref<T>& copy) {
    if (part) copy = Ref<T>::Unchecked(Engine::CopyComponent(*part, target));
}

} // namespace

// The effect must exist, and so must the parent when bSetPosition is set. bWorldPositionStays
// counts only without bSetPosition.
Ref<vxEffect> vxEffect::InstantiateEffect(Ref<vxEffect> effect, Ref<SceneObject> parent, bool bSetPosition,
                                          bool bWorldPositionStays) {
    const SceneObject& original = effect->Owner();
    Ref<SceneObject> copy;
    if (bSetPosition) {
        copy = Instantiate(
            &effect->Owner(),
            Placement{.parent = parent, .position = parent->Position(), .eulerAngles = parent->EulerAngles()});
        // The placement gave the copy the parent's angles; the original's local scale and angles
        // replace them, so the effect keeps its own tilt relative to the parent.
        copy->SetLocalScale(original.LocalScale());
        copy->SetLocalEulerAngles(original.LocalEulerAngles());
    } else {
        copy = Instantiate(&effect->Owner());
        copy->SetParent(parent, bWorldPositionStays ? Keep::WorldPose : Keep::LocalPose);
    }
    copy->SetActive(true);
    const Ref<vxEffect> instance = copy->GetComponent<vxEffect>();
    // Done here so that the caller can use the parts before the first frame; the call from
    // OnFirstFrame then returns at once.
    instance->InitializeVariables();
    return instance;
}

void vxEffect::OnFirstFrame() { InitializeVariables(); }

void vxEffect::InitializeVariables() {
    // The flag is set even if nothing is found, so parts added to the object later are not picked
    // up.
    if (std::exchange(bInitialized, true)) return;
    SceneObject& object = Owner();
    FindOnObject(object, animator);
    FindOnObject(object, spriteAnimator);
    FindOnObject(object, playableDirector);
    FindOnObject(object, particle);
    if (!FadeSimple && FadeSimplePrefab) {
        // The fade is an object of its own, not a child of the effect, and outlives scene loads;
        // DestroyAll asks it to remove itself.
        const Ref<SceneObject> fade = Instantiate(FadeSimplePrefab);
        Scenes::KeepAcrossLoads(*fade);
        FadeSimple = fade->GetComponentInChildren<VX::FadeSimple>(Inactive::Include);
    }
    if (tweens.empty()) tweens = object.GetComponents<TweenAnimation>();
    if (canvas_fades.empty()) canvas_fades = object.GetComponents<CanvasFadeBase>();
    FindSound(object);
}

// A bare audio source becomes a sound component with its clip and volume, so that it plays through the manager.
void vxEffect::FindSound(SceneObject& object) {
    FindOnObject(object, soundComponent);
    if (soundComponent) return;
    const Ref<AudioSource> source = object.GetComponent<AudioSource>();
    if (!source) return;
    soundComponent = object.AddComponent<SoundComponent>();
    soundComponent->sound = source->Clip();
    soundComponent->volume = source->Volume;
}

bool vxEffect::HasAnyPart() const {
    return animator || spriteAnimator || playableDirector || particle || FadeSimple || !tweens.empty() ||
           !canvas_fades.empty() || soundComponent;
}

// Any part still running makes the answer false, and an effect without parts is complete. Sound is
// left out: IsSoundsComplete answers for it.
bool vxEffect::IsAnimationsComplete() const {
    // A running transition counts as unfinished even when the current state's clip has played
    // through.
    if (animator && animator->Controller &&
        (animator->CurrentState(0).normalizedTime < kAnimationEnd || animator->IsInTransition(0))) {
        return false;
    }
    // Frames count from 0, so a clip of 8 is done at index 7.
    if (spriteAnimator && spriteAnimator->Clip() && spriteAnimator->FrameIndex() < spriteAnimator->FrameCount() - 1) {
        return false;
    }
    if (playableDirector && playableDirector->IsPlaying()) return false;
    if (particle && particle->IsAlive(/*withChildren=*/true)) return false;
    // An effect's fade counts as done once it is at its darkest.
    if (FadeSimple && !FadeSimple->FadeInCompleted()) return false;
    // A component that is invalid or has no tween built does not hold up the effect.
    const bool tweening = std::ranges::any_of(tweens, [](Ref<TweenAnimation> tween) {
        return tween && tween->IsValid() && tween->HasTween() && !tween->IsComplete();
    });
    if (tweening) return false;
    // A canvas fade that never ran is not finished either.
    return std::ranges::all_of(canvas_fades, [](Ref<CanvasFadeBase> fade) { return !fade || fade->IsFinished(); });
}

Routine vxEffect::WaitForAnimation(AnimationDelegate callback) {
    InitializeVariables();
    return StartRoutine(CheckAnimation(std::move(callback)));
}

// The manager runs the routine in place of this component. Without a manager no wait starts, and
// neither callback nor event follows.
void vxEffect::WaitForAnimationContinues(AnimationDelegate callback) {
    InitializeVariables();
    if (const Ref<CoroutineManager> host = CoroutineManager::Instance()) {
        host->AddCoroutine(this, CheckAnimation(std::move(callback)));
    }
}

Routine vxEffect::CheckAnimation(AnimationDelegate callback) {
    // At least one frame passes even with nothing to wait for, so the callback never runs inside
    // the call that asked for the wait.
    co_await NextFrame();
    if (HasAnyPart()) {
        while (!IsAnimationsComplete()) co_await NextFrame();
    }
    Complete(callback);
}

// A given callback replaces the event; the two are not both told.
void vxEffect::Complete(const AnimationDelegate& callback) {
    if (callback) {
        callback();
    } else {
        OnAnimationComplete.Raise();
    }
}

// The timeline is not started here, nor stopped in StopEffect; the waits merely look whether it is
// playing.
void vxEffect::StartEffect() {
    InitializeVariables();
    if (animator) animator->SetEnabled(true);
    if (spriteAnimator) {
        spriteAnimator->SetEnabled(true);
        if (spriteAnimator->DefaultClip) spriteAnimator->PlayClip(spriteAnimator->DefaultClip);
    }
    if (FadeSimple) FadeSimple->FadeFull(/*lockGameplay=*/true, _bIgnoreTimeScale);
    if (particle) particle->Play();
    for (const Ref<TweenAnimation> tween : tweens) {
        if (!tween || !tween->IsValid()) continue;
        tween->SetEnabled(true);
        // A tween that exists is replayed from its delay on; otherwise it is built now and plays
        // at once.
        if (tween->HasTween()) {
            tween->Restart(/*includeDelay=*/true);
        } else {
            tween->Build(/*play=*/true);
        }
    }
    for (const Ref<CanvasFadeBase> fade : canvas_fades) {
        if (fade) fade->StartEffect();
    }
    if (soundComponent) soundComponent->PlayMe();
}

// The fade is not stopped here either, so one that StartEffect began runs on.
void vxEffect::StopEffect() {
    if (animator) animator->SetEnabled(false);
    if (spriteAnimator) spriteAnimator->SetEnabled(false);
    if (particle) particle->Stop();
    for (const Ref<TweenAnimation> tween : tweens) {
        if (tween && tween->IsValid()) tween->SetEnabled(false);
    }
    for (const Ref<CanvasFadeBase> fade : canvas_fades) {
        if (fade) fade->StopEffect();
    }
    if (soundComponent) soundComponent->StopMe();
}

// Removes the parts and this component but leaves the scene object and its timeline. The loops go
// by reference so that each list entry is cleared along with its part.
void vxEffect::DestroyAll() {
    DestroyPart(animator);
    DestroyPart(spriteAnimator);
    DestroyPart(particle);
    for (Ref<TweenAnimation>& tween : tweens) DestroyPart(tween);
    tweens.clear();
    for (Ref<CanvasFadeBase>& fade : canvas_fades) DestroyPart(fade);
    canvas_fades.clear();
    DestroyPart(soundComponent);
    if (FadeSimple) FadeSimple->RemoveAfterComplete();
    FadeSimple = nullptr;
    Destroy(this);
}

bool vxEffect::IsSoundsComplete() const {
    // A looped sound has no end to wait for, so it counts as complete, as does a missing or
    // disabled one.
    if (!soundComponent || !soundComponent->IsEnabled() || soundComponent->looped) return true;
    // A sound not set to play at the start is not waited for either.
    return !soundComponent->playWhenStart || soundComponent->IsSoundCompleted();
}

void vxEffect::CopyComponent(Component& destination, const Component& source) {
    // The types must be identical: a derived type is refused too, without a message.
    if (&destination.GetType() != &source.GetType()) return;
    CopyFields(source.GetType(), destination, source);
}

void vxEffect::SetIgnoreTimeScale(bool ignore) {
    // Kept as well as passed on, because StartEffect hands it to the fade. The sprite animator,
    // particles, timeline and sound are not changed here.
    _bIgnoreTimeScale = ignore;
    InitializeVariables();
    if (animator) animator->UnscaledTime = ignore;
    for (const Ref<TweenAnimation> tween : tweens) {
        if (tween) tween->IgnoreTimeScale = ignore;
    }
    for (const Ref<CanvasFadeBase> fade : canvas_fades) {
        if (fade) fade->IgnoreTimeScale = ignore;
    }
    if (FadeSimple) FadeSimple->IgnoreTimeScale = ignore;
}

void vxEffect::SetAnimatiorController(Ref<AnimatorController> controller) {
    InitializeVariables();
    if (animator) animator->SetController(controller);
}

// Unlike the setters above, this and SetFloat do not look for the parts first: until an animator
// has been set or found, the call has no effect.
void vxEffect::SetTrigger(int id) {
    if (animator) animator->SetTrigger(id);
}

void vxEffect::SetFloat(int id, float value) {
    if (animator) animator->SetFloat(id, value);
}

Ref<vxEffect> vxEffect::ApplyForObject(Ref<SceneObject> target) {
    InitializeVariables();
    // Read before anything is added and written back at the end, so the target leaves with the
    // name it came with.
    const std::string name = target->Name();
    const Ref<vxEffect> copy = target->AddComponent<vxEffect>();
    copy->place = place;
    CopyPart(animator, *target, copy->animator);
    CopyPart(spriteAnimator, *target, copy->spriteAnimator);
    CopyPart(particle, *target, copy->particle);
    // The fade is shared, not copied: DestroyAll on either effect asks the same fade to remove
    // itself.
    copy->FadeSimple = FadeSimple;
    copy->FadeSimplePrefab = FadeSimplePrefab;
    for (const Ref<TweenAnimation> tween : tweens) {
        if (!tween) continue;
        const auto tweenCopy = Ref<TweenAnimation>::Unchecked(Engine::CopyComponent(*tween, *target));
        copy->tweens.push_back(tweenCopy);
        // The copied tween plays from here on, without waiting for StartEffect.
        if (tweenCopy->IsValid()) tweenCopy->Build(/*play=*/true);
    }
    for (const Ref<CanvasFadeBase> fade : canvas_fades) {
        if (fade) copy->canvas_fades.push_back(Ref<CanvasFadeBase>::Unchecked(Engine::CopyComponent(*fade, *target)));
    }
    CopyPart(soundComponent, *target, copy->soundComponent);
    target->SetName(name);
    // Must come after the copying: run earlier, it would take the target's own components as
    // parts. Now they fill only the gaps, such as the timeline, which is not copied.
    copy->InitializeVariables();
    return copy;
}

} // namespace VX
