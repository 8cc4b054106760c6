/*
 * Registers the component and its _textID field with the engine.
 */
#include "AdvEngine/Minigames/Interface/MinigameInstruction.h"

ENGINE_TYPE(Minigames::MinigameInstruction, Engine::Component, _textID);
