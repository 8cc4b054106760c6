/*
 * Holds a platform's input methods in three forms: the starting method, the set and one flag for
 * each method. The constructor fills them together, while each setter afterwards changes its own
 * field alone.
 */
#pragma once

#include <cstdint>
#include <initializer_list>
#include <set>

namespace VX {

/// The input methods that a platform offers; the first of its list is the one the game starts with.
class PlatformSetting_Input {
public:
    // The numbers also fix the order in which the set is walked.
    enum class InputMethod : int32_t { Gamepad = 0, Mouse = 1, Touch = 2, Keyboard = 3 };

    // Not explicit, so that the target settings can pass a plain braced list to the base
    // constructor.
    PlatformSetting_Input(std::initializer_list<InputMethod> methods);

    InputMethod PrimaryInputMethod() const { return primaryInputMethod_; }
    void SetPrimaryInputMethod(InputMethod method) { primaryInputMethod_ = method; }
    const std::set<InputMethod>& InputMethods() const { return inputMethods_; }
    void SetInputMethods(std::set<InputMethod> methods) { inputMethods_ = std::move(methods); }

    bool IsMouseAvailable() const { return isMouseAvailable_; }
    void SetIsMouseAvailable(bool available) { isMouseAvailable_ = available; }
    bool IsKeyboardAvailable() const { return isKeyboardAvailable_; }
    void SetIsKeyboardAvailable(bool available) { isKeyboardAvailable_ = available; }
    bool IsGamepadAvailable() const { return isGamepadAvailable_; }
    void SetIsGamepadAvailable(bool available) { isGamepadAvailable_ = available; }
    bool IsTouchAvailable() const { return isTouchAvailable_; }
    void SetIsTouchAvailable(bool available) { isTouchAvailable_ = available; }

private:
    // Stays Gamepad when the list is empty, although no method is then marked available.
    InputMethod primaryInputMethod_ = InputMethod::Gamepad;
    std::set<InputMethod> inputMethods_;
    bool isMouseAvailable_ = false;
    bool isKeyboardAvailable_ = false;
    bool isGamepadAvailable_ = false;
    bool isTouchAvailable_ = false;
};

} // namespace VX
