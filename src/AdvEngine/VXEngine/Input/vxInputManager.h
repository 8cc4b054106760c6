#pragma once

#include "AdvEngine/Game.h"
#include "AdvEngine/Platforms/PlatformsFactorys/PlatformSetting_Input.h"
#include "AdvEngine/VXEngine/Singleton/SingletonMB.h"

namespace VX {

/// Which of finger, mouse and gamepad is in use; switches when the player takes up another, unless locked.
class vxInputManager : public SingletonMB<vxInputManager> {
public:
    using ActivateHandler = Callback<bool>;
    using InputMethod = PlatformSetting_Input::InputMethod;

    static inline StaticEvent<bool> OnMouseActivateChanged;
    static inline StaticEvent<bool> OnGamepadActivated;
    static inline StaticEvent<bool> OnTouchActivated;

    /// While set, the active input method does not change.
    bool LockChangeState = false;

    // As the platform offers them.
    static bool IsMouseAvailable();
    static bool IsGamepadAvailable();
    static bool IsTouchAvailable();
    static bool IsPointerInputMethodsAvailable() { return IsMouseAvailable() || IsTouchAvailable(); }

    bool IsMouseActive() const { return isMouseActive_ && IsPointerInputMethodsAvailable(); }
    /// Releases captured objects when it changes anything.
    void SetIsMouseActive(bool active);
    bool IsGamepadActive() const { return isGamepadActive_ && IsGamepadAvailable(); }
    void SetIsGamepadActive(bool active);
    /// Neither the gamepad nor the mouse is active, and the platform has touch. Announced when it changes.
    bool IsTouchActive();

    /// The explicit choice of a method; nothing while locked or when the platform lacks it.
    void SetCurrentInputMethod(InputMethod method);

private:
    void OnEnable() override;
    void OnDisable() override;
    // The mouse and the gamepad exclude each other; each step list may run the other once.
    void MouseActivationSteps();
    void GamepadActivationSteps();
    void ShowCursorWhenPointing();
    void HandlePressedTouch();
    void HandlePressedMouse();

    bool isMouseActive_ = true;
    bool isTouchActive_ = false;
    bool isGamepadActive_ = false;
};

} // namespace VX
