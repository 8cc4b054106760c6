/*
 * Keeps the long-touch flag current before raising events, the static broadcast first and then the
 * object's own; TouchUp clears the flag and raises nothing.
 */
#include "AdvEngine/VXEngine/Input/LongTouchObject.h"

ENGINE_TYPE(VX::LongTouchObject, VX::GestureObjectBase);

namespace VX {

void LongTouchObject::LongTouchStart(Vec3 /*position*/, Vec3 /*startPosition*/) {
    IsLongTouch = true;
    OnLongTouchStartBroadcast.Raise(this);
    OnLongTouchStart.Raise(this);
}

void LongTouchObject::LongTouchEnd(Vec3 /*position*/, Vec3 /*startPosition*/) {
    IsLongTouch = false;
    OnLongTouchEndBroadcast.Raise(this);
    OnLongTouchEnd.Raise(this);
}

void LongTouchObject::TouchUp(Vec3 /*position*/, Vec3 /*startPosition*/) { IsLongTouch = false; }

} // namespace VX
