/*
 * Copies the component's four thresholds into the gesture recogniser's shared settings when it is
 * enabled or Apply is called; a field changed later has no effect until then.
 */
#include "AdvEngine/VXEngine/Input/TouchGestureSource.h"

#include "Engine/Input/Gestures.h"

ENGINE_TYPE(VX::TouchGestureSource, Engine::Component, SwipeStartDistance, LongTapSeconds, PinchStartDistance,
            TwoFingerSwipeDistance);

namespace VX {

void TouchGestureSource::OnEnable() { Apply(); }

// Written straight to the shared settings; Apply leaves this flag alone.
void TouchGestureSource::EnablePinch(bool enable) { Gestures::Settings().pinch = enable; }

void TouchGestureSource::EnableTwist(bool enable) { Gestures::Settings().twist = enable; }

void TouchGestureSource::Apply() const {
    GestureSettings& settings = Gestures::Settings();
    settings.swipeStartDistance = SwipeStartDistance;
    settings.longTapSeconds = LongTapSeconds;
    settings.pinchStartDistance = PinchStartDistance;
    settings.twoFingerSwipeDistance = TwoFingerSwipeDistance;
}

} // namespace VX
