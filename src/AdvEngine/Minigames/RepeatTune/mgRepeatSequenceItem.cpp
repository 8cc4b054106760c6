/*
 * Registers the tune item with the engine, listing controller and isItemEnabled.
 */
#include "AdvEngine/Minigames/RepeatTune/mgRepeatSequenceItem.h"

#include "AdvEngine/Minigames/RepeatTune/mgRepeateSequenceController.h"

ENGINE_TYPE(Minigames::mgRepeatSequenceItem, Engine::Component, controller, isItemEnabled);
