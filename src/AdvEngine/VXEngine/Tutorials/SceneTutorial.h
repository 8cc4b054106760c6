#pragma once

#include "AdvEngine/VXEngine/Tutorials/SceneTutorialBase.h"

#include <string>

namespace VX {

/// Starts one named tutorial when its location starts (asking once per profile whether the player wants interactive
/// help), and feeds the location's actions, drags and input-method changes to the running tutorial.
class SceneTutorial : public SceneTutorialBase {
public:
    std::string TutorialName;
    /// Seconds of game time between the start request and the tutorial's start.
    float StartDelay = 1;
    /// Hold the gameplay lock during that delay.
    bool LockGameplayForDelay = true;

    /// The yes answer of the question panel: schedules the start and follows the scene loader from then on.
    void StartTutorial();
    bool TryStartTutorial() override;

    void OnInputMapActivate(bool active) override;
    void OnSceneLoad(Ref<RootObject> root);
    void OnSceneUnload(Ref<RootObject> root);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFirstFrame() override;
    void OnDestroy() override;
    void StartAnswered() override { TryStartTutorial(); }
    /// Also closes the running tutorial, whoever started it.
    void OnSubscriptionChange(bool subscribed) override;
    void Init();
    Routine DelayedStart(std::string name, float delay) override;

    bool mInitialized = false;
};

} // namespace VX
