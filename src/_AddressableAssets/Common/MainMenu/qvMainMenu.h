#pragma once

#include "AdvEngine/Game.h"

#include <string>

namespace VX {
class RootObject;
}

namespace QV1 {

/// This game's behaviour on the main menu scene: the bonus block and the diary button follow the story's progress,
/// the menu's animations wait for the loading close-up, and an armed test run starts (and, once the story is over,
/// ends) here.
class qvMainMenu : public Component {
public:
    static constexpr const char* LoadingZoomScene = "Main_Loading_zoom";

    /// The menu's idle animations.
    Ref<SceneObject> Animations;
    Ref<SceneObject> BonusContentOpened;
    Ref<SceneObject> BonusContentClosed;
    /// Carries an advSpriteState.
    Ref<SceneObject> DiaryButton;

    // The story's progress, read from its two finishing actions; a missing action is not finished.
    static bool IsMainGameFinished();
    static bool IsBonusGameFinished();

    void UpdateBonusContent();
    void UpdateDiaryButton();
    void HandleOnProfileSelected(std::string name);
    void HandleOnSceneUnload(Ref<VX::RootObject> root);
    /// While a test run is on: starts the game (or the bonus chapter) by its button and switches the automatic
    /// play-through on; once both are finished, ends the run.
    void CheckTesting();

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override;
    Routine Start();
    Routine ContinueTestRun();

    bool _subscribed = false;
};

} // namespace QV1
