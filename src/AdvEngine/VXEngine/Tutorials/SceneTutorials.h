#pragma once

#include "AdvEngine/Game.h"

#include <memory>
#include <string>
#include <vector>

namespace Adv {
class advAction;
}

namespace VX {

class DragableObject;
class RootObject;
class SceneOperationBase;
class Tutorial;

/// Works through a list of tutorials in a location: whenever the running one closes, schedules the first listed one
/// that can still show a stage. Pauses while a zoom window is open.
class SceneTutorials : public Component {
public:
    /// Candidate tutorials, in priority order.
    std::vector<std::string> TutorialNames;
    float StartDelay = 1;

    /// Schedules the first startable listed tutorial; true when one was scheduled, or one is already pending.
    bool TryStartTutorial();
    void BeginTutorial();
    void OnShowQuestion();
    void OnCloseQuestion() {}
    void SubscribeToEvents();
    void UnsubscribeToEvents();

    void OnActionExecute(Ref<Adv::advAction> action);
    void OnActionExecuteFinish(Ref<Adv::advAction> action);
    virtual void OnDragStart(Ref<DragableObject> dragable);
    virtual void OnDragEnd(Ref<DragableObject> dragable);
    void OnGamepadActivated(bool active);
    void OnLongTouchStart(Vec2 startPosition, Vec2 position, int fingerIndex);
    void OnSceneUnload(Ref<RootObject> root);
    void GameManager_OnZoomLoaded(Ref<SceneObject> zoomObject);
    void OnZoomClose(Ref<RootObject> root, std::shared_ptr<SceneOperationBase> operation);
    void OnTutorialClose(Ref<Tutorial> tutorial);

    bool IsStartPending() const { return delayedStart_.IsRunning(); }

private:
    void OnFirstFrame() override;
    void OnDestroy() override;
    Routine DelayedStart(std::string name, float delay);
    bool IsListed(const std::string& name) const;
    bool CanStart(const std::string& name) const;

    bool mSubscribed = false;
    bool sceneEventsSubscribed_ = false;
    Ref<SceneObject> currentZoom;
    Routine delayedStart_;
};

} // namespace VX
