/*
 * Enters the zone in the gesture manager's list of disabled areas and takes it out again, as the
 * base class asks.
 */
#include "AdvEngine/VXEngine/Input/DisableTouchZone.h"

#include "AdvEngine/VXEngine/Input/GestureManager.h"

ENGINE_TYPE(VX::DisableTouchZone, VX::TouchZone, Strong);

namespace VX {

void DisableTouchZone::JoinList(GestureManager& manager) { manager.AddDisabledZone(this); }

void DisableTouchZone::LeaveList(GestureManager& manager) { manager.RemoveDisabledZone(this); }

} // namespace VX
