/*
 * Registers LeverController as an engine type derived from MinigameController.
 */
#include "MinigameMenuFixture.h"

ENGINE_TYPE(MenuTests::LeverController, Minigames::MinigameController);
