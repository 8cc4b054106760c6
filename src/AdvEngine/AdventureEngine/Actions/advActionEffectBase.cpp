/*
 * Ties an effect on an object to the execution of a story action. Two manager events lead to
 * StartEffect, and ExecuteAfterEffect picks the one that counts. StartEffect hides objects, takes
 * the locks and hands over to the derived OnActionExecuted; the derived class must later call
 * OnEffectComplete, which gives them back. EffectStarted pairs the two: it refuses a second start
 * while one plays and lets each start complete once.
 */
#include "AdvEngine/AdventureEngine/Actions/advActionEffectBase.h"

#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionsManager.h"
#include "AdvEngine/AdventureEngine/Actions/advSpriteState.h"
#include "AdvEngine/AdventureEngine/GameplayMenu/advGameplayMenuManager.h"
#include "AdvEngine/VXEngine/Application/GameManager.h"

ENGINE_ENUM(Adv::advActionEffectBase::SwitchCheckStates, On, Off, Both);
ENGINE_TYPE(Adv::advActionEffectBase, Engine::Component, DisableInIdle, PauseGameplay, HideObjects, HideGameplayMenu,
            Action, SwitchCheck, ExecuteAfterEffect);

namespace Adv {

namespace {

void SetGameplayMenuVisible(bool visible) {
    if (const Ref<advGameplayMenuManager> menus = advGameplayMenuManager::Instance()) menus->SetMenuVisible2(visible);
}

} // namespace

void advActionEffectBase::OnCreate() {
    spriteState = Owner().GetComponentInParents<advSpriteState>(Inactive::Include);
    if (spriteState && !ExecuteAfterEffect) spriteState->VisibleDuringEffect = true;
    // Subscribed from creation to destruction and not just while enabled, since an idle object may
    // be inactive and must still hear its action.
    advActionsManager::OnActionExecute.Add(this, &advActionEffectBase::_OnActionExecuted);
    advActionsManager::OnActionExecuteFinish.Add(this, &advActionEffectBase::OnActionExecuteFinish);
}

void advActionEffectBase::OnFirstFrame() {
    // StartEffect may have activated the object before its first frame, and an effect already
    // playing must not be hidden.
    if (DisableInIdle && !EffectStarted) Owner().SetActive(false);
}

// A pausing effect cut off while it plays is reported; one whose object went inactive can never end by itself, so it
// lets go of its locks and of its action now.
void advActionEffectBase::OnDisable() {
    if (!EffectStarted) return;
    if (PauseGameplay) {
        Log::Error("advActionEffectBase:: OnDisable: effest was started, but not completed, gameobject name = " +
                       Owner().Name() + "!",
                   this);
    }
    if (!Owner().IsActiveInHierarchy()) OnEffectComplete();
}

void advActionEffectBase::OnDestroy() {
    advActionsManager::OnActionExecute.Remove(this, &advActionEffectBase::_OnActionExecuted);
    advActionsManager::OnActionExecuteFinish.Remove(this, &advActionEffectBase::OnActionExecuteFinish);
    // A running effect is completed here so that its locks and its hold on the action do not
    // outlive it.
    if (EffectStarted) OnEffectComplete();
}

void advActionEffectBase::_OnActionExecuted(Ref<advAction> action) {
    if (!ExecuteAfterEffect) StartEffect(action);
}

void advActionEffectBase::OnActionExecuteFinish(Ref<advAction> action) {
    if (ExecuteAfterEffect) StartEffect(action);
}

bool advActionEffectBase::Accepts(Ref<advAction> /*action*/) const { return true; }

bool advActionEffectBase::Matches(Ref<advAction> action) const {
    if (!action) return false;
    // The assigned action is tried first, but the object's name can still match when that fails:
    // on an object named "OpenDoor", an action named "OpenDoor" starts the effect whatever its
    // scene.
    if (Action && SameAction(Action, action)) return true;
    return action->ActionName() == Owner().Name();
}

void advActionEffectBase::StartEffect(Ref<advAction> action) {
    if (EffectStarted) return;
    const Ref<SceneObject> parent = Owner().Parent();
    // Looks at the parent's own state and not at this object's, which may well be inactive while
    // idle.
    if (parent && !parent->IsActiveSelf()) return;
    if (!Matches(action) || !Accepts(action)) return;

    // Kept because the match may have come from the name alone, and OnEffectComplete needs the
    // action to let go of it.
    Action = action;
    if (DisableInIdle) Owner().SetActive(true);
    const Ref<advActionsManager> manager = advActionsManager::GetInstance();
    // An effect that starts at the finish does not hold the action open. OnEffectComplete tests
    // the same flag, so holds and releases balance.
    if (!ExecuteAfterEffect && manager) manager->AddActionAnimation(action);
    if (PauseGameplay) {
        if (const Ref<VX::GameManager> game = VX::GameManager::Instance()) {
            game->SetGameplayLocked(true, &Owner(), /*bHideCursor=*/true);
        }
        if (manager) manager->_LockActionsExecute = true;
    }
    HideObjectsWhilePlaying(true);
    if (HideGameplayMenu) SetGameplayMenuVisible(false);
    // Started before it plays, so that an effect that cannot play and completes at once leaves it clear.
    EffectStarted = true;
    OnActionExecuted(action);
}

void advActionEffectBase::OnEffectComplete() {
    if (!EffectStarted) return;
    // Cleared first, because deactivating the object below can lead to OnDisable, which would
    // otherwise complete the effect again.
    EffectStarted = false;
    HideObjectsWhilePlaying(false);
    if (HideGameplayMenu) SetGameplayMenuVisible(true);
    const Ref<advActionsManager> manager = advActionsManager::GetInstance();
    if (PauseGameplay) {
        if (const Ref<VX::GameManager> game = VX::GameManager::Instance()) {
            game->SetGameplayLocked(false, &Owner(), /*bHideCursor=*/true);
        }
        if (manager) manager->SetLockActionsExecute(false);
    }
    // Comes after the unlocking, so whatever the end of the action sets off finds this effect's
    // locks released.
    if (!ExecuteAfterEffect && manager && Action) manager->EndActionAnimation(Action);
    if (DisableInIdle) Owner().SetActive(false);
}

void advActionEffectBase::HideObjectsWhilePlaying(bool hide) {
    // Works on a copy, as switching an object can run code that changes the list.
    for (const Ref<SceneObject>& object : std::vector(HideObjects)) {
        if (!object) continue;
        object->SetActive(!hide);
        OnObjectLock.Raise(hide, object, &Owner());
    }
}

} // namespace Adv
