#pragma once

#include "AdvEngine/Game.h"
#include "AdvEngine/VXEngine/Singleton/SingletonMB.h"

namespace VX {

/// The one hub that every touch, mouse press, gamepad-cursor click and simulated touch passes through. It decides
/// nothing: each raise calls that event's handlers, in subscription order, with the values it was given. Positions are
/// screen pixels, origin bottom left.
class vxInputTouchEventsProvider : public SingletonMB<vxInputTouchEventsProvider> {
public:
    /// Start position, position, finger.
    using TouchHandler = Callback<Vec2, Vec2, int>;
    /// Start position, position, finger, the two-finger swipe vector.
    using Touch2FingerHandler = Callback<Vec2, Vec2, int, Vec2>;
    /// Start position, position.
    using TouchHandler2 = Callback<Vec2, Vec2>;
    /// Pinch delta as the recogniser reports it, start position, position.
    using PinchHandler = Callback<float, Vec2, Vec2>;

    Event<Vec2, Vec2, int> OnTouchStart;
    Event<Vec2, Vec2, int> OnSimpleTouch;
    Event<Vec2, Vec2, int> OnTouchDown;
    Event<Vec2, Vec2, int> OnTouchUp;
    Event<Vec2, Vec2, int> OnTouchMoveStart;
    Event<Vec2, Vec2, int> OnTouchMove;
    /// Also a cancelled touch: drags end through it.
    Event<Vec2, Vec2, int> OnTouchMoveEnd;
    Event<Vec2, Vec2, int, Vec2> OnTouchMove2FingerStart;
    Event<Vec2, Vec2, int, Vec2> OnTouchMove2Finger;
    Event<Vec2, Vec2, int, Vec2> OnTouchMove2FingerEnd;
    Event<Vec2, Vec2, int> OnLongTouchStart;
    Event<Vec2, Vec2, int> OnLongTouchEnd;
    Event<Vec2, Vec2> OnTouchStart2Fingers;
    Event<Vec2, Vec2> OnTouchCancel2Fingers;
    Event<float, Vec2, Vec2> OnPinchIn;
    Event<float, Vec2, Vec2> OnPinchOut;
    Event<Vec2, Vec2> OnPinchEnd;

    void TouchStart(Vec2 startPosition, Vec2 position, int finger) const;
    void SimpleTouch(Vec2 startPosition, Vec2 position, int finger) const;
    void TouchDown(Vec2 startPosition, Vec2 position, int finger) const;
    void TouchUp(Vec2 startPosition, Vec2 position, int finger) const;
    void TouchMoveStart(Vec2 startPosition, Vec2 position, int finger) const;
    void TouchMove(Vec2 startPosition, Vec2 position, int finger) const;
    void TouchMoveEnd(Vec2 startPosition, Vec2 position, int finger) const;
    void TouchMove2FingerStart(Vec2 startPosition, Vec2 position, int finger, Vec2 direction) const;
    void TouchMove2Finger(Vec2 startPosition, Vec2 position, int finger, Vec2 direction) const;
    void TouchMove2FingerEnd(Vec2 startPosition, Vec2 position, int finger, Vec2 direction) const;
    void LongTouchStart(Vec2 startPosition, Vec2 position, int finger) const;
    void LongTouchEnd(Vec2 startPosition, Vec2 position, int finger) const;
    void TouchStart2Fingers(Vec2 startPosition, Vec2 position) const;
    void TouchCancel2Fingers(Vec2 startPosition, Vec2 position) const;
    void PinchIn(float pinchDelta, Vec2 startPosition, Vec2 position) const;
    void PinchOut(float pinchDelta, Vec2 startPosition, Vec2 position) const;
    void PinchEnd(Vec2 startPosition, Vec2 position) const;
};

} // namespace VX
