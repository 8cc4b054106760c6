#pragma once

#include "AdvEngine/Game.h"

#include <string>

namespace Adv {
class advAction;
}

namespace VX {

class DragableObject;
class RootObject;

/// What a location's tutorial components share: asking once per profile whether the player wants interactive help,
/// one delayed start at a time, and feeding the location's actions, drags and input-method changes to the running
/// tutorial.
class SceneTutorialBase : public Component {
public:
    /// Schedules the delayed start; true when scheduled, or when one is already pending.
    virtual bool TryStartTutorial() = 0;
    /// Starts at once when the answer is known, or else asks the question.
    void BeginTutorial();
    /// Opens the panel "Question".
    void OnShowQuestion();
    void OnCloseQuestion() {}
    void SubscribeToEvents();
    void UnsubscribeToEvents();

    void OnActionExecute(Ref<Adv::advAction> action);
    void OnActionExecuteFinish(Ref<Adv::advAction> action);
    virtual void OnDragStart(Ref<DragableObject> dragable);
    virtual void OnDragEnd(Ref<DragableObject> dragable);
    virtual void OnInputMapActivate(bool active) = 0;

    /// A delayed start is counting down.
    bool IsStartPending() const { return delayedStart_.IsRunning(); }

protected:
    /// What starting without the question does.
    virtual void StartAnswered() { StartAndSubscribe(); }
    /// Called after the shared events are added, and before they are removed.
    virtual void OnSubscriptionChange(bool /*subscribed*/) {}
    /// Counts down, then starts the named tutorial.
    virtual Routine DelayedStart(std::string name, float delay) = 0;

    void StartAndSubscribe();
    /// Starts the tutorial when the closing scene is the question panel; true when it is.
    bool StartOnQuestionClosed(Ref<RootObject> root);
    /// Starts the named tutorial after the delay, unless a start is already pending.
    void ScheduleStart(std::string name, float delay);

private:
    bool mSubscribed = false;
    Routine delayedStart_;
};

} // namespace VX
