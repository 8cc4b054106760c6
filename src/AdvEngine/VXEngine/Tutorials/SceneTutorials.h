#pragma once

#include "AdvEngine/VXEngine/Tutorials/SceneTutorialBase.h"

#include <memory>
#include <string>
#include <vector>

namespace VX {

class SceneOperationBase;
class Tutorial;

/// Works through a list of tutorials in a location: whenever the running one closes, schedules the first listed one
/// that can still show a stage. Pauses while a zoom window is open.
class SceneTutorials : public SceneTutorialBase {
public:
    /// Candidate tutorials, in priority order.
    std::vector<std::string> TutorialNames;
    float StartDelay = 1;

    /// Schedules the first startable listed tutorial; true when one was scheduled, or one is already pending.
    bool TryStartTutorial() override;

    void OnInputMapActivate(bool active) override;
    void OnLongTouchStart(Vec2 startPosition, Vec2 position, int fingerIndex);
    void OnSceneUnload(Ref<RootObject> root);
    void GameManager_OnZoomLoaded(Ref<SceneObject> zoomObject);
    void OnZoomClose(Ref<RootObject> root, std::shared_ptr<SceneOperationBase> operation);
    void OnTutorialClose(Ref<Tutorial> tutorial);

private:
    void OnFirstFrame() override;
    void OnDestroy() override;
    /// Long touches count only while subscribed.
    void OnSubscriptionChange(bool subscribed) override;
    Routine DelayedStart(std::string name, float delay) override;
    bool IsListed(const std::string& name) const;
    bool CanStart(const std::string& name) const;

    bool sceneEventsSubscribed_ = false;
    Ref<SceneObject> currentZoom;
};

} // namespace VX
