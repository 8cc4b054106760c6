/*
 * Leaves the playing to an effect component on the same object: the base class starts it, and the
 * component's end event completes it. The subscription made on creation is removed on destruction
 * before the base class cleans up.
 */
#include "AdvEngine/AdventureEngine/Actions/advActionEffect.h"

#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advEffectBase.h"

ENGINE_TYPE(Adv::advActionEffect, Adv::advActionEffectBase);

namespace Adv {

// By default the object stays active while nothing plays.
advActionEffect::advActionEffect() { DisableInIdle = false; }

void advActionEffect::OnCreate() {
    advActionEffectBase::OnCreate();
    effect = Owner().GetComponent<advEffectBase>();
    if (!effect) {
        Log::Error("advActionEffect: Требуется компонент с эффектом (наследованный от advEffectBase)", this);
        return;
    }
    effect->OnEffectEnd.Add(this, &advActionEffect::HandleEffectEnd);
}

void advActionEffect::OnDestroy() {
    if (effect) effect->OnEffectEnd.Remove(this, &advActionEffect::HandleEffectEnd);
    advActionEffectBase::OnDestroy();
}

// The base class asks this only after Matches, so the action is not null here. A switch that has
// just turned on reads true: On and Both let it play, Off does not. For other actions SwitchCheck
// has no say.
bool advActionEffect::Accepts(Ref<advAction> action) const {
    if (!action->IsSwitch()) return true;
    switch (SwitchCheck) {
    case SwitchCheckStates::On: return action->GetExecuted();
    case SwitchCheckStates::Off: return !action->GetExecuted();
    case SwitchCheckStates::Both: return true;
    }
    return true;
}

// Without its simple effect, or out of sight where nothing plays, nothing would ever end it: it ends at once.
void advActionEffect::OnActionExecuted(Ref<advAction> /*action*/) {
    if (!effect || !Owner().IsActiveInHierarchy()) {
        OnEffectComplete();
        return;
    }
    effect->StartEffect();
}

void advActionEffect::HandleEffectEnd() { OnEffectComplete(); }

} // namespace Adv
