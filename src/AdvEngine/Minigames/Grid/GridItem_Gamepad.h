#pragma once

#include "AdvEngine/Minigames/Base/GamepadMarks.h"

namespace Minigames {

/// The gamepad's marks at a grid item while the pad is the input: the press mark while the cursor rests on it, the
/// move mark while it is dragged, and the put mark beside it while dragged with the press let go. It never moves the
/// item: the pad's cursor drags it like a finger.
class GridItem_Gamepad : public GamepadDragMarks {};

} // namespace Minigames
