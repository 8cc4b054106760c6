#pragma once

#include "AdvEngine/VXEngine/Input/TouchZone.h"

namespace VX {

/// A screen area outside which touches reach only objects that allow disabled zones, once any such zone exists. The
/// area is the 2D collider on the same object.
class AllowTouchZone : public TouchZone {
private:
    const char* ZoneKind() const override { return "AllowTouchZone"; }
    void JoinList(GestureManager& manager) override;
    void LeaveList(GestureManager& manager) override;
};

} // namespace VX
