/*
 * Passes its own scene object to Destroy when DestroySelf is called.
 */
#include "AdvEngine/VXEngine/Interface/ObjectDestroyer.h"

ENGINE_TYPE(VX::ObjectDestroyer, Engine::Component, DestroySelf);

namespace VX {

void ObjectDestroyer::DestroySelf() { Destroy(&Owner()); }

} // namespace VX
