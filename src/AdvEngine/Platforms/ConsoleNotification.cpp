/*
 * Registers the component type; its SetText ignores the text given.
 */
#include "AdvEngine/Platforms/ConsoleNotification.h"

ENGINE_TYPE(VX::Notification, Engine::Component);
