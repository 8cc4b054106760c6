/*
 * Fades a camera's brightness filter from 1 down to Brightness when enabled, and sets that end
 * value at once when disabled. EnableBlackScreen picks the fading routine, and Apply writes each
 * step to both the filter and the shared value.
 */
#include "AdvEngine/VXEngine/Effects/BlackScreenEffect.h"

#include "Engine/Graphics/CameraFilters.h"

ENGINE_TYPE(VX::BlackScreenEffect, Engine::Component, Brightness, IgnoreTimeScale);

namespace VX {

void BlackScreenEffect::OnEnable() {
    brightnessFilter = Owner().GetComponent<BrightnessFilter>();
    if (brightnessFilter) brightnessFilter->FollowShared = false;
    EnableBlackScreen(true);
}

void BlackScreenEffect::OnDisable() {
    brightnessFilter = Owner().GetComponent<BrightnessFilter>();
    if (!brightnessFilter) return;
    brightnessFilter->FollowShared = false;
    Apply(Brightness);
}

float BlackScreenEffect::FrameTime() const { return IgnoreTimeScale ? Time::UnscaledDelta() : Time::Delta(); }

void BlackScreenEffect::Apply(float value) {
    brightnessFilter->Value = value;
    BrightnessFilter::SetShared(value);
}

void BlackScreenEffect::EnableBlackScreen(bool enable) {
    // A filter already in the wanted state starts no fade and leaves bIsComplete as it was.
    if (!brightnessFilter || brightnessFilter->IsEnabled() == enable) return;
    bIsComplete = false;
    // Ends a fade still running, so that two routines do not write the brightness in turn.
    StopAllRoutines();
    StartRoutine(enable ? Darken() : Brighten());
}

Routine BlackScreenEffect::Darken() {
    brightnessFilter->SetEnabled(true);
    Apply(1);
    // Tested again after each wait, because the filter may have gone in the meantime.
    while (brightnessFilter) {
        const float value = brightnessFilter->Value - FrameTime();
        // With Brightness 0.25, a value of 0.3 and a frame time of 0.1, the result 0.2 is replaced
        // by exactly 0.25.
        if (value <= Brightness) {
            Apply(Brightness);
            break;
        }
        Apply(value);
        co_await NextFrame();
    }
    bIsComplete = true;
}

Routine BlackScreenEffect::Brighten() {
    co_await NextFrame();
    while (brightnessFilter) {
        const float value = brightnessFilter->Value + FrameTime();
        if (value >= 1) {
            Apply(1);
            // Switched off only once full brightness is reached, which also lets a later Darken
            // pass the check in EnableBlackScreen.
            brightnessFilter->SetEnabled(false);
            break;
        }
        Apply(value);
        co_await NextFrame();
    }
    bIsComplete = true;
}

} // namespace VX
