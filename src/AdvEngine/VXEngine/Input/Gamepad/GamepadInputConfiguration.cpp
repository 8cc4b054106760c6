/*
 * Passes the named input map to the engine's loader; an empty name fails without a load.
 */
#include "AdvEngine/VXEngine/Input/Gamepad/GamepadInputConfiguration.h"

#include "Engine/Input/InputMap.h"

ENGINE_TYPE(VX::GamepadInputConfiguration, Engine::Component, InputMap);

namespace VX {

bool GamepadInputConfiguration::Apply() const { return !InputMap.empty() && Engine::InputMap::Load(InputMap); }

} // namespace VX
