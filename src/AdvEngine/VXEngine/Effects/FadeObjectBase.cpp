#include "AdvEngine/VXEngine/Effects/FadeObjectBase.h"

#include "AdvEngine/VXEngine/Effects/SharedInteractionComponent.h"
#include "AdvEngine/VXEngine/Effects/vxEffect.h"

ENGINE_TYPE(VX::FadeObjectBase, Engine::Component, FadeEffect, FadeAnimatorController);

namespace VX {

// Its parts stay still until the fade is played.
void FadeObjectBase::OnFirstFrame() {
    if (FadeEffect) FadeEffect->StopEffect();
}

Ref<vxEffect> FadeObjectBase::StartEffect() {
    currEffect = nullptr;
    if (!FadeEffect) return nullptr;
    currEffect = &FadeEffect->Owner() == &Owner() ? FadeEffect : FadeEffect->ApplyForObject(&Owner());
    if (FadeAnimatorController) currEffect->SetAnimatiorController(FadeAnimatorController);
    currEffect->StartEffect();
    if (!FadeAnimatorController) currEffect->WaitForAnimation(Callback<>(this, &FadeObjectBase::EffectEnded));
    return currEffect;
}

// The lock is taken here and the base end step gives it back at once: a subclass that keeps it keeps the buttons off.
void FadeObjectBase::EffectEnded() {
    DisableInteractions();
    AnimationEnd();
    if (currEffect) currEffect->DestroyAll();
}

void FadeObjectBase::DisableInteractions() { SharedInteractionComponent::LockScene(Owner(), this); }

void FadeObjectBase::EnableInteractions() { SharedInteractionComponent::UnlockScene(Owner(), this); }

} // namespace VX
