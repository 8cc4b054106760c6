/*
 * Names the type and its base to the engine; all behaviour is inherited.
 */
#include "AdvEngine/Minigames/Grid/GridItem_Gamepad.h"

ENGINE_TYPE(Minigames::GridItem_Gamepad, Minigames::GamepadDragMarks);
