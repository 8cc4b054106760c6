#pragma once

#include "AdvEngine/Game.h"

namespace VX {

/// The recogniser's settings, on the "Gesture" resource: how far a finger moves before it swipes, how long it is held
/// before a long tap, and how two fingers start to pinch. Applied to the engine's recogniser while enabled.
class TouchGestureSource : public Component {
public:
    /// Pixels of the 1280 x 720 screen.
    float SwipeStartDistance = 14;
    float LongTapSeconds = 0.8f;
    float PinchStartDistance = 18;
    float TwoFingerSwipeDistance = 18;

    /// Pinch recognition on, twist off.
    void EnablePinch(bool enable);
    void EnableTwist(bool enable);
    /// Writes the settings to the recogniser.
    void Apply() const;

private:
    void OnEnable() override;
};

} // namespace VX
