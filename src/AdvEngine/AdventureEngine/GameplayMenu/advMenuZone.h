#pragma once

#include "AdvEngine/VXEngine/Input/DisableTouchZone.h"

namespace Adv {

/// Over a control of the HUD: touches there do not reach the objects of the scene behind. Needs a 2D collider.
class advMenuZone : public DisableTouchZone {};

} // namespace Adv
