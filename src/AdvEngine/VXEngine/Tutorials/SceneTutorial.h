#pragma once

#include "AdvEngine/Game.h"

#include <memory>
#include <string>

namespace Adv {
class advAction;
}

namespace VX {

class DragableObject;
class RootObject;

/// Starts one named tutorial when its location starts (asking once per profile whether the player wants interactive
/// help), and feeds the location's actions, drags and input-method changes to the running tutorial.
class SceneTutorial : public Component {
public:
    std::string TutorialName;
    /// Seconds of game time between the start request and the tutorial's start.
    float StartDelay = 1;
    /// Hold the gameplay lock during that delay.
    bool LockGameplayForDelay = true;

    /// The yes answer of the question panel: schedules the start and follows the scene loader from then on.
    void StartTutorial();
    /// Schedules the delayed start; true when scheduled, or when one is already pending.
    bool TryStartTutorial();
    void BeginTutorial();
    /// Opens the panel "Question".
    void OnShowQuestion();
    void OnCloseQuestion() {}
    void SubscribeToEvents();
    /// Also closes the running tutorial, whoever started it.
    void UnsubscribeToEvents();

    void OnActionExecute(Ref<Adv::advAction> action);
    void OnActionExecuteFinish(Ref<Adv::advAction> action);
    virtual void OnDragStart(Ref<DragableObject> dragable);
    virtual void OnDragEnd(Ref<DragableObject> dragable);
    void OnInputMapActivate(bool active);
    void OnSceneLoad(Ref<RootObject> root);
    void OnSceneUnload(Ref<RootObject> root);

    /// A delayed start is counting down.
    bool IsStartPending() const { return delayedStart_.IsRunning(); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFirstFrame() override;
    void OnDestroy() override;
    void Init();
    Routine DelayedStart(std::string name, float delay);

    bool mInitialized = false;
    bool mSubscribed = false;
    Routine delayedStart_;
};

} // namespace VX
