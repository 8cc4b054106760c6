/*
 * Takes the pinch away from the first zoomable screen found and drives that view to its smallest
 * zoom, at once or over a fade. The held reference is the shared state: OnEnable sets it, the
 * routine works only while it is set, and OnDisable gives the pinch back and clears it.
 */
#include "AdvEngine/VXEngine/Mobile/ZoomDisabler.h"

#include "AdvEngine/VXEngine/Input/ZoomableObject.h"
#include "AdvEngine/VXEngine/Mobile/ZoomableScreen.h"

ENGINE_TYPE(VX::ZoomDisabler, Engine::Component, Restriction, FadeTime);

namespace VX {
namespace {

/// A zoom-in step this large lands on the smallest zoom.
constexpr float kWholeZoomOut = 1000;
/// The zoom-in per frame over the fade, before dividing by its length.
constexpr float kFadeZoomStep = 10;

void ZoomInBy(ZoomableObject& zoomable, float delta) { zoomable.ZoomIn(delta, {0, 0}, {0, 0}); }

} // namespace

void ZoomDisabler::OnEnable() {
    if (!Restriction.IsRightPlatform()) return;
    const std::vector<Ref<ZoomableScreen>> screens = FindComponents<ZoomableScreen>();
    if (screens.empty()) return;
    const Ref<ZoomableObject> zoomable = screens.front()->ZoomableObj();
    // A pinch that is already off is not taken over, so OnDisable cannot turn on something this
    // component did not turn off.
    if (!zoomable || !zoomable->IsEnabled()) return;
    mZoomableObject = zoomable;
    zoomable->SetEnabled(false);
    StartRoutine(ZoomOut());
}

void ZoomDisabler::OnDisable() {
    if (mZoomableObject) mZoomableObject->SetEnabled(true);
    mZoomableObject = nullptr;
}

Routine ZoomDisabler::ZoomOut() {
    // Handled apart because the fade divides by `FadeTime`.
    if (FadeTime <= 0) {
        if (mZoomableObject) ZoomInBy(*mZoomableObject, kWholeZoomOut);
        co_return;
    }
    float timer = 0;
    while (mZoomableObject) {
        // Counts the elapsed share of the fade, not seconds: with a FadeTime of 2, a frame of 0.02
        // s adds 0.01, and each frame zooms by 10 / 2 = 5.
        timer += Time::Delta() / FadeTime;
        ZoomInBy(*mZoomableObject, kFadeZoomStep / FadeTime);
        co_await NextFrame();
        if (timer > 1) {
            // The reference is tested again because OnDisable may have cleared it during the wait.
            // The large last step makes the end zoom independent of how many frames the fade had.
            if (mZoomableObject) ZoomInBy(*mZoomableObject, kWholeZoomOut);
            break;
        }
    }
}

} // namespace VX
