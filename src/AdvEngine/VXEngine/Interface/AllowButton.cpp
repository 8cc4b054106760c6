/*
 * Registers the empty marker component with the engine.
 */
#include "AdvEngine/VXEngine/Interface/AllowButton.h"

ENGINE_TYPE(VX::AllowButton, Engine::Component);
