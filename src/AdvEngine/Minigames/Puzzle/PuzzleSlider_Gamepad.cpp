/*
 * Registers the gamepad marks component, which adds no behaviour to its base.
 */
#include "AdvEngine/Minigames/Puzzle/PuzzleSlider_Gamepad.h"

ENGINE_TYPE(Minigames::PuzzleSlider_Gamepad, Minigames::GamepadDragMarks);
