/*
 * Registers MenuComparer as a component type and lists no fields for it.
 */
#include "AdvEngine/AdventureEngine/GameplayMenu/MenuComparer.h"

ENGINE_TYPE(MenuComparer, Engine::Component);
