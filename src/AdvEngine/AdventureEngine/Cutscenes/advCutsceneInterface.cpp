/*
 * Decides when a cutscene's skip button can be seen. Start-up takes the cutscene's settings, or
 * the panel's own when there is none, and sets the first state. From then on taps, gamepad
 * activity and timers all go through SetSkipButtonVisible, which swaps the skip button with the
 * tap area and starts a hide timer on each show. The cursor is hidden while a gamepad is in use
 * and given back on destroy.
 */
#include "AdvEngine/AdventureEngine/Cutscenes/advCutsceneInterface.h"

#include "AdvEngine/AdventureEngine/Cutscenes/advCutscene.h"
#include "AdvEngine/AdventureEngine/Cutscenes/advCutsceneButtons.h"
#include "AdvEngine/VXEngine/Input/Gamepad/GamepadManager.h"
#include "AdvEngine/VXEngine/Input/PlayerCursor.h"

ENGINE_TYPE(Adv::advCutsceneInterface, Engine::Component, SkipButton, ScreenButton, HideSkipButton, Cutscene);

namespace Adv {
namespace {

// A shown skip button hides again after this long.
constexpr float kSkipShownSeconds = 3;

} // namespace

void advCutsceneInterface::OnFirstFrame() {
    if (!Cutscene) Cutscene = FindComponent<advCutscene>();
    if (Cutscene) {
        ShowSkipAfterClicks = Cutscene->ShowSkipAfterClicks;
        ShowSkipAfterSeconds = Cutscene->ShowSkipAfterSeconds;
        bHideSkip = Cutscene->HideSkipButton;
    } else {
        bHideSkip = HideSkipButton;
    }
    if (bHideSkip) {
        SetSkipButtonVisible(false);
        StartTimer(true, ShowSkipAfterSeconds);
    } else {
        SetSkipButtonVisible(true);
    }
    if (GamepadManager::IsEnabled()) PlayerCursor::SetVisible(false, &Owner());
    GamepadManager::OnActivate.Add(this, &advCutsceneInterface::OnGamepadActivate);
    ClicksCounter = static_cast<float>(ShowSkipAfterClicks);
}

void advCutsceneInterface::OnDestroy() {
    if (GamepadManager::IsEnabled()) PlayerCursor::SetVisible(true, &Owner());
    GamepadManager::OnActivate.Remove(this, &advCutsceneInterface::OnGamepadActivate);
}

void advCutsceneInterface::OnFrame() {
    if (!GamepadManager::IsEnabled()) return;
    if (GamepadManager::Instance()->CheckActivity()) OnScreenClick();
}

void advCutsceneInterface::SetSkipButtonVisible(bool visible) {
    if (SkipButton && SkipButton->Owner().IsActiveSelf() != visible) SkipButton->Owner().SetActive(visible);
    if (ScreenButton) ScreenButton->SetActive(!visible);
    if (visible) StartTimer(false, kSkipShownSeconds);
}

Routine advCutsceneInterface::SetSkipButtonVisibleAfterSeconds(bool visible, float seconds) {
    co_await Seconds(seconds);
    SetSkipButtonVisible(visible);
}

void advCutsceneInterface::StartTimer(bool visible, float seconds) {
    // Finished timers are dropped here, so the list does not grow with each reveal.
    std::erase_if(timers_, [](const Routine& timer) { return !timer.IsRunning(); });
    timers_.push_back(StartRoutine(SetSkipButtonVisibleAfterSeconds(visible, seconds)));
}

void advCutsceneInterface::StopTimers() {
    std::vector<Routine> timers = std::move(timers_);
    timers_.clear();
    for (Routine& timer : timers) timer.Stop();
}

void advCutsceneInterface::OnScreenClick() {
    if (!bHideSkip || !SkipButton) return;
    // With ShowSkipAfterClicks at 2, the first tap leaves 1 and returns; the second reaches 0,
    // shows the button and sets the counter back to 2.
    ClicksCounter -= 1;
    if (ClicksCounter > 0) return;
    // A hide timer left from an earlier reveal would cut this one's 3 s short.
    StopTimers();
    SetSkipButtonVisible(true);
    ClicksCounter = static_cast<float>(ShowSkipAfterClicks);
}

// Reveals the button whichever value `active` has, and restarts its 3 s.
void advCutsceneInterface::OnGamepadActivate(bool active) {
    PlayerCursor::SetVisible(!active, &Owner());
    StopTimers();
    SetSkipButtonVisible(true);
}

} // namespace Adv
