#pragma once

#include "AdvEngine/Game.h"

namespace VX {

/// The swipe thresholds, on the "Gesture" resource: a release counts as a swipe when the object moved further than
/// the distance within the time.
class GestureParams : public Component {
public:
    int32_t SwipeTimeTreshold = 200;
    /// Pixels of the 1280 x 720 screen.
    float SwipeDistanceTreshold = 50;

    /// The distance in pixels of this screen.
    float GetSwipeDistance() const;
};

} // namespace VX
