/*
 * Answers false when the application disallows gamepads or there is no input manager, and
 * otherwise asks that manager.
 */
#include "AdvEngine/VXEngine/Interface/Options/GamepadInUse.h"

#include "AdvEngine/VXEngine/Application/vxApplication.h"
#include "AdvEngine/VXEngine/Input/vxInputManager.h"

namespace VX {

bool IsGamepadInUse() {
    if (!vxApplication::IsGamepadEnabled()) return false;
    const Ref<vxInputManager> input = vxInputManager::Instance();
    return input && input->IsGamepadActive();
}

} // namespace VX
