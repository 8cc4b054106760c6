/*
 * Holds what scene tutorials share: the decision whether to ask the player first, the single
 * pending start, and the subscription to input, action and drag events. Derived classes supply the
 * start itself through TryStartTutorial and DelayedStart, and react to OnSubscriptionChange.
 * Events that arrive while subscribed are mostly passed straight to TutorialSupport.
 */
#include "AdvEngine/VXEngine/Tutorials/SceneTutorialBase.h"

#include "AdvEngine/AdventureEngine/Actions/advActionsManager.h"
#include "AdvEngine/VXEngine/Input/DragableObject.h"
#include "AdvEngine/VXEngine/Input/Gamepad/GamepadManager.h"
#include "AdvEngine/VXEngine/SceneManager/RootObject.h"
#include "AdvEngine/VXEngine/Tutorials/TutorialSupport.h"

ENGINE_TYPE(VX::SceneTutorialBase, Engine::Component);

namespace VX {

void SceneTutorialBase::BeginTutorial() {
    if (TutorialSupport::IsSingleLevelMode()) return;
    // An automatic play-through never gets the question, and neither does a profile that has
    // already answered it.
    if (TutorialSupport::IsAutoPlayRunning() || TutorialSupport::HasInteractiveHelpAnswer()) {
        StartAnswered();
        return;
    }
    OnShowQuestion();
}

void SceneTutorialBase::OnShowQuestion() { TutorialSupport::ShowQuestion(); }

void SceneTutorialBase::StartAndSubscribe() {
    // Subscribes only after an accepted start, so a refused one adds no handlers here.
    if (TryStartTutorial()) SubscribeToEvents();
}

// The result tells whether the unloaded scene was the question panel, not whether a tutorial
// started: it is true even when the start was refused, so that the caller stops there.
bool SceneTutorialBase::StartOnQuestionClosed(Ref<RootObject> root) {
    if (!root || root->Name() != TutorialSupport::kQuestionPanel) return false;
    StartAndSubscribe();
    return true;
}

// While one start is pending a further request is dropped whole, even if it has another name or
// delay.
void SceneTutorialBase::ScheduleStart(std::string name, float delay) {
    // The yes answer asks both directly and when the question closes, and a second start would end and restart the
    // tutorial: one start is enough.
    if (!IsStartPending()) delayedStart_ = StartRoutine(DelayedStart(std::move(name), delay));
}

void SceneTutorialBase::SubscribeToEvents() {
    // Enabling, scene loads and scene unloads can all lead here in turn; the flag keeps the
    // handlers from being added twice, which would report each action twice.
    if (mSubscribed) return;
    mSubscribed = true;
    GamepadManager::OnActivate.Add(this, &SceneTutorialBase::OnInputMapActivate);
    Adv::advActionsManager::OnActionExecuteFinish.Add(this, &SceneTutorialBase::OnActionExecuteFinish);
    Adv::advActionsManager::OnActionExecute.Add(this, &SceneTutorialBase::OnActionExecute);
    DragableObject::OnDragStartBroadcast.Add(this, &SceneTutorialBase::OnDragStart);
    DragableObject::OnDragEndBroadcast.Add(this, &SceneTutorialBase::OnDragEnd);
    // Called last here but first in UnsubscribeToEvents, so in both cases the derived class is
    // told while the flag is set and the handlers are in place.
    OnSubscriptionChange(true);
}

void SceneTutorialBase::UnsubscribeToEvents() {
    if (!mSubscribed) return;
    OnSubscriptionChange(false);
    mSubscribed = false;
    GamepadManager::OnActivate.Remove(this, &SceneTutorialBase::OnInputMapActivate);
    Adv::advActionsManager::OnActionExecuteFinish.Remove(this, &SceneTutorialBase::OnActionExecuteFinish);
    Adv::advActionsManager::OnActionExecute.Remove(this, &SceneTutorialBase::OnActionExecute);
    DragableObject::OnDragStartBroadcast.Remove(this, &SceneTutorialBase::OnDragStart);
    DragableObject::OnDragEndBroadcast.Remove(this, &SceneTutorialBase::OnDragEnd);
}

void SceneTutorialBase::OnActionExecute(Ref<Adv::advAction> action) { TutorialSupport::ActionExecuted(action); }

void SceneTutorialBase::OnActionExecuteFinish(Ref<Adv::advAction> action) { TutorialSupport::ActionFinished(action); }

void SceneTutorialBase::OnDragStart(Ref<DragableObject> dragable) { TutorialSupport::DragStarted(dragable); }

// Only the start of a drag is passed on; its end is received and ignored.
void SceneTutorialBase::OnDragEnd(Ref<DragableObject> /*dragable*/) {}

} // namespace VX
