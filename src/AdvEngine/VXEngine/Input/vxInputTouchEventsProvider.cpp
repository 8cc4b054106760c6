/*
 * Passes each gesture to the event of the matching name, with the arguments unchanged and in the
 * same order. It keeps no state between calls and does not check that a start came before its move
 * or end, so the sequence is up to the callers.
 */
#include "AdvEngine/VXEngine/Input/vxInputTouchEventsProvider.h"

ENGINE_TYPE(VX::vxInputTouchEventsProvider, Engine::Component);

namespace VX {

// Raising is const here and below, so a const reference to the hub is enough to send a touch.
void vxInputTouchEventsProvider::TouchStart(Vec2 start, Vec2 position, int finger) const {
    OnTouchStart.Raise(start, position, finger);
}
void vxInputTouchEventsProvider::SimpleTouch(Vec2 start, Vec2 position, int finger) const {
    OnSimpleTouch.Raise(start, position, finger);
}
void vxInputTouchEventsProvider::TouchDown(Vec2 start, Vec2 position, int finger) const {
    OnTouchDown.Raise(start, position, finger);
}
void vxInputTouchEventsProvider::TouchUp(Vec2 start, Vec2 position, int finger) const {
    OnTouchUp.Raise(start, position, finger);
}
void vxInputTouchEventsProvider::TouchMoveStart(Vec2 start, Vec2 position, int finger) const {
    OnTouchMoveStart.Raise(start, position, finger);
}
void vxInputTouchEventsProvider::TouchMove(Vec2 start, Vec2 position, int finger) const {
    OnTouchMove.Raise(start, position, finger);
}
// The arguments do not tell handlers whether the finger was lifted or the touch cancelled.
void vxInputTouchEventsProvider::TouchMoveEnd(Vec2 start, Vec2 position, int finger) const {
    OnTouchMoveEnd.Raise(start, position, finger);
}
void vxInputTouchEventsProvider::TouchMove2FingerStart(Vec2 start, Vec2 position, int finger, Vec2 direction) const {
    OnTouchMove2FingerStart.Raise(start, position, finger, direction);
}
void vxInputTouchEventsProvider::TouchMove2Finger(Vec2 start, Vec2 position, int finger, Vec2 direction) const {
    OnTouchMove2Finger.Raise(start, position, finger, direction);
}
void vxInputTouchEventsProvider::TouchMove2FingerEnd(Vec2 start, Vec2 position, int finger, Vec2 direction) const {
    OnTouchMove2FingerEnd.Raise(start, position, finger, direction);
}
void vxInputTouchEventsProvider::LongTouchStart(Vec2 start, Vec2 position, int finger) const {
    OnLongTouchStart.Raise(start, position, finger);
}
void vxInputTouchEventsProvider::LongTouchEnd(Vec2 start, Vec2 position, int finger) const {
    OnLongTouchEnd.Raise(start, position, finger);
}
void vxInputTouchEventsProvider::TouchStart2Fingers(Vec2 start, Vec2 position) const {
    OnTouchStart2Fingers.Raise(start, position);
}
void vxInputTouchEventsProvider::TouchCancel2Fingers(Vec2 start, Vec2 position) const {
    OnTouchCancel2Fingers.Raise(start, position);
}
// The method tells the direction of the pinch, in or out; the delta keeps whatever sign it came
// with.
void vxInputTouchEventsProvider::PinchIn(float delta, Vec2 start, Vec2 position) const {
    OnPinchIn.Raise(delta, start, position);
}
void vxInputTouchEventsProvider::PinchOut(float delta, Vec2 start, Vec2 position) const {
    OnPinchOut.Raise(delta, start, position);
}
// Carries no delta or direction, so a handler that needs them must remember them from the earlier
// pinch events.
void vxInputTouchEventsProvider::PinchEnd(Vec2 start, Vec2 position) const { OnPinchEnd.Raise(start, position); }

} // namespace VX
