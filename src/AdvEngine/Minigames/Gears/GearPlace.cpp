/*
 * Records the peg's starting z angle at creation; without an align point it stays 0.
 */
#include "AdvEngine/Minigames/Gears/GearPlace.h"

ENGINE_TYPE(Minigames::GearPlace, Minigames::SwapObjectPlace, AxisKind);

namespace Minigames {

void GearPlace::OnCreate() {
    SwapObjectPlace::OnCreate();
    if (AlignPoint) InitialRotationZ = AlignPoint->LocalAngle();
}

} // namespace Minigames
