#include "AdvEngine/AdventureEngine/Actions/advSpriteState.h"

#include "AdvEngine/AdventureEngine/Actions/advActionEffectBase.h"
#include "AdvEngine/AdventureEngine/Actions/advActionsManager.h"
#include "Engine/Media/AudioSource.h"

ENGINE_TYPE(Adv::advSpriteState, Engine::Component, _actionDependencies, Delay);

namespace Adv {

void advSpriteState::OnCreate() {
    sound = Owner().GetComponent<AudioSource>();
    advActionsManager::OnActionExecuteFinish.Add(this, &advSpriteState::HandleActionFinish);
    advActionEffectBase::OnObjectLock.Add(this, &advSpriteState::HandleObjectLock);
}

void advSpriteState::OnDestroy() {
    advActionsManager::OnActionExecuteFinish.Remove(this, &advSpriteState::HandleActionFinish);
    advActionEffectBase::OnObjectLock.Remove(this, &advSpriteState::HandleObjectLock);
}

void advSpriteState::OnFirstFrame() { UpdateVisibleState(); }

bool advSpriteState::IsVisible() const {
    return std::ranges::all_of(_actionDependencies, [&](const advAction::advActionDependency& dependency) {
        return dependency.IsDependencyExecuted(Owner().Name());
    });
}

void advSpriteState::UpdateVisibleState() {
    LastIsVisible = IsVisible() || bTemporaryVisible;
    if (Owner().IsActiveSelf() != LastIsVisible) Owner().SetActive(LastIsVisible);
    if (!sound) return;
    if (LastIsVisible && !sound->IsPlaying() && sound->PlayOnEnable) sound->Play();
    if (!LastIsVisible && sound->IsPlaying()) sound->Stop();
}

// Visibility changes once an action and its effects are over.
void advSpriteState::HandleActionFinish(Ref<advAction> /*action*/) {
    if (Locker) return;
    bTemporaryVisible = false;
    if (Owner().IsActiveInHierarchy() && Delay != 0) {
        StartRoutine(UpdateLater(Delay));
    } else {
        UpdateVisibleState();
    }
}

Routine advSpriteState::UpdateLater(float seconds) {
    co_await Seconds(seconds);
    UpdateVisibleState();
}

void advSpriteState::HandleObjectLock(bool bLock, Ref<SceneObject> lockObject, Ref<SceneObject> locker) {
    if (lockObject != Ref<SceneObject>(&Owner())) return;
    Locker = bLock ? locker : nullptr;
}

} // namespace Adv
