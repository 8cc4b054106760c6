/*
 * Moves the camera filter's blur size a little each frame, up to BlurSize or down to zero, with
 * the scene's shared buttons locked meanwhile. EnableBlur takes the lock and starts a ramp, and
 * both ramps end in Finish, which gives it back. The filter's own enabled state is the record of
 * whether the blur is on.
 */
#include "AdvEngine/VXEngine/Effects/BlurEffect.h"

#include "AdvEngine/VXEngine/Effects/SharedInteractionComponent.h"
#include "Engine/Graphics/CameraFilters.h"

ENGINE_TYPE(VX::BlurEffect, Engine::Component, BlurSize, IgnoreTimeScale);

namespace VX {
namespace {

/// Blur size gained or lost per second of a ramp.
constexpr float kBlurSpeed = 4;

} // namespace

void BlurEffect::OnEnable() {
    blurFilter = Owner().GetComponent<BlurFilter>();
    EnableBlur(true);
}

// A ramp cut short by the object going off would otherwise hold the scene's buttons for good.
void BlurEffect::OnDisable() {
    blurFilter = Owner().GetComponent<BlurFilter>();
    // The enabled state is left alone: if the filter is still on at the next OnEnable, no ramp
    // starts and the blur shows at this full size at once.
    if (blurFilter) blurFilter->Size = BlurSize;
    StopAllRoutines();
    bIsComplete = true;
    EnableInteractions();
}

float BlurEffect::FrameTime() const { return IgnoreTimeScale ? Time::UnscaledDelta() : Time::Delta(); }

void BlurEffect::EnableBlur(bool enable) {
    if (!blurFilter || blurFilter->IsEnabled() == enable) return;
    bIsComplete = false;
    // Only one ramp may change the size at a time, so a running one stops before its opposite
    // starts.
    StopAllRoutines();
    DisableInteractions();
    StartRoutine(enable ? BlurIn() : BlurOut());
}

void BlurEffect::Finish() {
    bIsComplete = true;
    EnableInteractions();
}

Routine BlurEffect::BlurIn() {
    blurFilter->Size = 0;
    blurFilter->SetEnabled(true);
    while (true) {
        if (!blurFilter) break;
        // At 4 per second a BlurSize of 2 is reached in about half a second.
        blurFilter->Size += kBlurSpeed * FrameTime();
        if (blurFilter->Size >= BlurSize) {
            blurFilter->Size = BlurSize;
            break;
        }
        co_await NextFrame();
    }
    Finish();
}

Routine BlurEffect::BlurOut() {
    co_await NextFrame();
    while (blurFilter) {
        blurFilter->Size -= kBlurSpeed * FrameTime();
        if (blurFilter->Size <= 0) {
            blurFilter->Size = 0;
            blurFilter->SetEnabled(false);
            break;
        }
        co_await NextFrame();
    }
    // Also reached when the filter vanishes during a wait, so the buttons are still released.
    Finish();
}

void BlurEffect::DisableInteractions() { SharedInteractionComponent::LockScene(Owner(), this); }

void BlurEffect::EnableInteractions() { SharedInteractionComponent::UnlockScene(Owner(), this); }

} // namespace VX
