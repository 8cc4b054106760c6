#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Geometry.h"

namespace Engine {

enum class SwipeDirection { None, Left, Right, Up, Down };

/// What a gesture event reports. Positions are in screen pixels, origin bottom left; for two-finger gestures they are
/// the point between the fingers.
struct Gesture {
    /// 0 for the first finger down, and for the mouse.
    int finger = 0;
    bool mouse = false;
    /// Where the touch, or the two-finger touch, began.
    Vec2 start;
    Vec2 position;
    /// Moved since the last frame.
    Vec2 delta;
    /// From the start to the position; for swipes, its length and main direction.
    Vec2 swipe;
    float length = 0;
    SwipeDirection direction = SwipeDirection::None;
    /// Change of the distance between two fingers in this frame, always positive: pinch in or out says which way.
    float pinchDelta = 0;
    /// Turn of the line between two fingers since the last twist report, in degrees, anticlockwise positive.
    float twistDelta = 0;
};

/// Distances are pixels of a 1280 x 720 screen, scaled to the real one by its height.
struct GestureSettings {
    /// A finger that moves further than this from where it came down swipes, and no longer taps.
    float swipeStartDistance = 14;
    /// A finger held still for this long starts a long tap instead of a tap.
    double longTapSeconds = 0.8;
    /// Two fingers whose distance changes by this much pinch.
    float pinchStartDistance = 18;
    /// Two fingers whose middle moves this far swipe together.
    float twoFingerSwipeDistance = 18;
    bool pinch = true;
    /// Two fingers whose line turns this many degrees twist.
    float twistStartDegrees = 10;
    bool twist = false;
};

/// Taps, swipes, long taps, two-finger swipes, pinches and twists, recognised from the touches of each frame, or from
/// the left mouse button while no finger is down. Raised in the input step at the start of the frame. At a release the
/// tap, swipe end or long tap end comes before the touch up.
namespace Gestures {

GestureSettings& Settings();

// One finger.
inline StaticEvent<const Gesture&> OnTouchStart;
/// Every frame that a finger stays on the screen after the frame it came down in.
inline StaticEvent<const Gesture&> OnTouchDown;
inline StaticEvent<const Gesture&> OnTouchUp;
inline StaticEvent<const Gesture&> OnTap;
/// A swipe or long tap cut short, by the system or by a second finger.
inline StaticEvent<const Gesture&> OnCancel;
inline StaticEvent<const Gesture&> OnSwipeStart;
/// Every frame that a swiping finger moves, the first one included.
inline StaticEvent<const Gesture&> OnSwipe;
inline StaticEvent<const Gesture&> OnSwipeEnd;
inline StaticEvent<const Gesture&> OnLongTapStart;
inline StaticEvent<const Gesture&> OnLongTapEnd;

// Two fingers.
inline StaticEvent<const Gesture&> OnTwoFingerStart;
/// The two-finger touch ended without a swipe, pinch or twist, or more fingers came.
inline StaticEvent<const Gesture&> OnTwoFingerCancel;
inline StaticEvent<const Gesture&> OnTwoFingerSwipeStart;
inline StaticEvent<const Gesture&> OnTwoFingerSwipe;
inline StaticEvent<const Gesture&> OnTwoFingerSwipeEnd;
inline StaticEvent<const Gesture&> OnPinchIn;
inline StaticEvent<const Gesture&> OnPinchOut;
inline StaticEvent<const Gesture&> OnPinchEnd;
/// Followed in the same frame by a twist report of the turn so far.
inline StaticEvent<const Gesture&> OnTwistStart;
/// Every frame that the fingers' line turns.
inline StaticEvent<const Gesture&> OnTwist;
inline StaticEvent<const Gesture&> OnTwistEnd;

} // namespace Gestures
} // namespace Engine
