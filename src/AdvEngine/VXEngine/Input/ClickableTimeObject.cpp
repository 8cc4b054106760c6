#include "AdvEngine/VXEngine/Input/ClickableTimeObject.h"

ENGINE_TYPE(VX::ClickableTimeObject, VX::ClickableObject, ClickTime);

namespace VX {

void ClickableTimeObject::OnTouchStart(Vec3 /*position*/) {
    if (!bAllowTouchDown) return;
    bAllowTouchDown = false;
    TouchDownCounter = ClickTime;
    OnTouchStartEventBroadcast.Raise(this);
    OnTouchStartEvent.Raise(this);
}

void ClickableTimeObject::OnFrame() {
    if (TouchDownCounter > 0) TouchDownCounter -= Time::Delta();
}

// The idle counter is -1, so a release without a press counts as a full hold.
bool ClickableTimeObject::OnTouchUp(Vec3 /*position*/) {
    const float left = TouchDownCounter;
    TouchDownCounter = -1;
    bAllowTouchDown = true;
    OnTouchUpEventBroadcast.Raise(this);
    OnTouchUpEvent.Raise(this);
    return left <= 0;
}

} // namespace VX
