#pragma once

#include "AdvEngine/Minigames/Base/GamepadMarks.h"

namespace Minigames {

/// The gamepad's marks at a slider, while the pad is the input: the press mark while its cursor rests on the slider,
/// the move mark while the slider is dragged, and the put mark with it while the press is let go. The pad's cursor
/// drags the slider itself, as a finger would.
class PuzzleSlider_Gamepad : public GamepadDragMarks {};

} // namespace Minigames
