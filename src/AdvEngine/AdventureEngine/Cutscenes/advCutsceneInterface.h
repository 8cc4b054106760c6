#pragma once

#include "AdvEngine/Game.h"

namespace Adv {

class advCutscene;
class advCutsceneSkipButton;

/// The cutscene's panel: a skip button that taps on the full-screen area (or held gamepad input) reveal for 3 s, and
/// that also shows by itself after a while.
class advCutsceneInterface : public Engine::Component {
public:
    Ref<advCutsceneSkipButton> SkipButton;
    /// The full-screen tap area, shown exactly while the skip button is hidden.
    Ref<SceneObject> ScreenButton;
    /// Used only when no cutscene is found.
    bool HideSkipButton = true;
    /// When not authored, the first cutscene of the loaded scenes.
    Ref<advCutscene> Cutscene;

    bool bHideSkip = false;
    int ShowSkipAfterClicks = 1;
    float ShowSkipAfterSeconds = 10;
    float ClicksCounter = 0;

    /// One tap on the screen.
    void OnScreenClick();
    void SetSkipButtonVisible(bool visible);
    /// Waits `seconds` of game time on this interface, then shows or hides the skip button.
    Routine SetSkipButtonVisibleAfterSeconds(bool visible, float seconds);
    void OnGamepadActivate(bool active);

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroy() override;
    void StartTimer(bool visible, float seconds);
    void StopTimers();

    std::vector<Routine> timers_;
};

} // namespace Adv
