/*
 * Enters the zone in the gesture manager's allow list and takes it out again, as the base class
 * asks.
 */
#include "AdvEngine/VXEngine/Input/AllowTouchZone.h"

#include "AdvEngine/VXEngine/Input/GestureManager.h"

ENGINE_TYPE(VX::AllowTouchZone, VX::TouchZone);

namespace VX {

void AllowTouchZone::JoinList(GestureManager& manager) { manager.AddAllowTouchZone(this); }

void AllowTouchZone::LeaveList(GestureManager& manager) { manager.RemoveAllowTouchZone(this); }

} // namespace VX
