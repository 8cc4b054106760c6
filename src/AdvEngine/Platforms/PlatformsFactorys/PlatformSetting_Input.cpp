/*
 * Derives the starting method, the set and the availability flags from one list.
 */
#include "AdvEngine/Platforms/PlatformsFactorys/PlatformSetting_Input.h"

#include "AdvEngine/Game.h"

ENGINE_ENUM(VX::PlatformSetting_Input::InputMethod, Gamepad, Mouse, Touch, Keyboard);

namespace VX {

PlatformSetting_Input::PlatformSetting_Input(std::initializer_list<InputMethod> methods) : inputMethods_(methods) {
    // Read from the list because the set sorts by enum value: {Touch, Gamepad} starts with Touch,
    // though the set begins with Gamepad.
    if (methods.size() > 0) primaryInputMethod_ = *methods.begin();
    isMouseAvailable_ = inputMethods_.contains(InputMethod::Mouse);
    isKeyboardAvailable_ = inputMethods_.contains(InputMethod::Keyboard);
    isGamepadAvailable_ = inputMethods_.contains(InputMethod::Gamepad);
    isTouchAvailable_ = inputMethods_.contains(InputMethod::Touch);
}

} // namespace VX
