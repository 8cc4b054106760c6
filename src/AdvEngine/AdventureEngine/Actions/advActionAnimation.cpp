/*
 * Plays an Animator for an action and tells the base class when it is done. Creation finds the
 * animator and hashes the trigger name, and the first frame settles the action and the starting
 * look. When the base class starts the effect, the sprite animations are rewound, the trigger is
 * fired and a routine watches for the end.
 */
#include "AdvEngine/AdventureEngine/Actions/advActionAnimation.h"

#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionMB.h"
#include "AdvEngine/AdventureEngine/Actions/advActionsManager.h"
#include "Engine/Graphics/SpriteAnimator.h"
#include "Engine/Motion/Animator.h"

ENGINE_TYPE(Adv::advActionAnimation, Adv::advActionEffectBase, ControllAnimAtStart, ActionMB, TriggerName);

namespace Adv {

advActionAnimation::advActionAnimation() : Animator_ExecuteID(Animator::StringToHash("Execute")) {}

void advActionAnimation::OnCreate() {
    advActionEffectBase::OnCreate();
    anim = Owner().GetComponent<Animator>();
    if (!TriggerName.empty()) TriggerID = Animator::StringToHash(TriggerName);
}

void advActionAnimation::OnFirstFrame() {
    if (ActionMB) Action = ActionMB->Action();
    if (!anim) {
        Log::Error("advActionAnimation: Не удалось найти компонент Animator", this);
    } else if (ControllAnimAtStart) {
        anim->SetEnabled(false);
        Ref<advAction> action = Action;
        // With no action assigned, the object's name is used to look one up, in line with the name
        // matching of the base class.
        if (!action) {
            if (const Ref<advActionsManager> manager = advActionsManager::GetInstance()) {
                action = manager->GetAction(Owner().Name());
            }
        }
        if (action && action->GetExecuted()) Owner().SetActive(false);
    }
    advActionEffectBase::OnFirstFrame();
}

// Without an animator, or out of sight, the animation can never report its end: the effect ends at once.
void advActionAnimation::OnActionExecuted(Ref<advAction> /*action*/) {
    RestartSpriteAnimators();
    if (!anim || !Owner().IsActiveInHierarchy()) {
        OnEffectComplete();
        return;
    }
    if (!anim->IsEnabled()) {
        // The animator is switched on only where this class had switched it off; otherwise its
        // being off is reported and left alone.
        if (ControllAnimAtStart) {
            anim->SetEnabled(true);
        } else {
            Log::Error(Owner().Name() + ": Animator component turned off", this);
        }
    }
    const int32_t trigger = TriggerName.empty() ? Animator_ExecuteID : TriggerID;
    if (anim->HasParameter(trigger)) anim->SetTrigger(trigger);
    StartRoutine(WaitForAnimationEnd());
}

void advActionAnimation::RestartSpriteAnimators() {
    for (const Ref<SpriteAnimator>& sprites : Owner().GetComponentsInChildren<SpriteAnimator>(Inactive::Include)) {
        // The clip is read before Stop and played again from frame 0, so a repeated effect starts
        // from its first picture.
        const Ref<SpriteClip> clip = sprites->Clip();
        sprites->Stop();
        sprites->SetFrameIndex(0);
        if (clip) sprites->PlayClip(clip);
    }
}

Routine advActionAnimation::WaitForAnimationEnd() {
    // Waits a frame before the first look, giving the animator time to act on the trigger; a
    // previous state already at 1 could otherwise pass for the end. At 0.5 the wait goes on, at 1
    // it is over, and it also ends if the animator is gone.
    do {
        co_await NextFrame();
    } while (anim && anim->CurrentState(0).normalizedTime < 0.99999f);
    OnEffectComplete();
}

} // namespace Adv
