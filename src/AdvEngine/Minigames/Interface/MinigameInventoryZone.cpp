/*
 * Registers the marker component, which has no fields or behaviour of its own.
 */
#include "AdvEngine/Minigames/Interface/MinigameInventoryZone.h"

ENGINE_TYPE(Minigames::MinigameInventoryZone, Engine::Component);
