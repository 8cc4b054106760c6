#pragma once

#include "AdvEngine/VXEngine/Input/TouchZone.h"

namespace VX {

/// A screen area inside which touches are refused; a strong one refuses even objects that allow disabled zones. The
/// area is the 2D collider on the same object.
class DisableTouchZone : public TouchZone {
public:
    bool Strong = false;

private:
    const char* ZoneKind() const override { return "DisableTouchZone"; }
    void JoinList(GestureManager& manager) override;
    void LeaveList(GestureManager& manager) override;
};

} // namespace VX
