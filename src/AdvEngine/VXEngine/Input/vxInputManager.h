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
    static inline StaticEvent<bool> OnGamepadArrowsActivated;
    static inline StaticEvent<bool> OnTouchActivated;

    /// While set, the active input method does not change.
    bool LockChangeState = false;
    /// Whether the current scene allows the gamepad's arrow-selection mode.
    bool GamepadArrowsAvailable = false;

    // As the platform offers them.
    static bool IsMouseAvailable();
    static bool IsGamepadAvailable();
    static bool IsTouchAvailable();
    static bool IsKeyboardAvailable();
    static bool IsPointerInputMethodsAvailable() { return IsMouseAvailable() || IsTouchAvailable(); }

    bool IsMouseActive() const { return isMouseActive_ && IsPointerInputMethodsAvailable(); }
    /// Releases captured objects when it changes anything.
    void SetIsMouseActive(bool active);
    bool IsGamepadActive() const { return isGamepadActive_ && IsGamepadAvailable(); }
    void SetIsGamepadActive(bool active);
    /// Neither the gamepad nor the mouse is active, and the platform has touch. Announced when it changes.
    bool IsTouchActive();
    /// The gamepad selects with its arrows rather than its cursor.
    bool IsGamepadArrowsSelect() const { return isGamepadArrowsSelect_ && IsGamepadAvailable(); }
    /// Turning it on needs a scene that allows it.
    void SetIsGamepadArrowsSelect(bool select);

    /// The explicit choice of a method; nothing while locked or when the platform lacks it.
    void SetCurrentInputMethod(InputMethod method);

    /// Follows the player's switch of device; every frame, and after each gamepad assignment.
    void UpdateInputSource();

    /// The pointer that cursors and hover follow: the system mouse while it is the input method, else the stored one.
    Vec3 GetMousePosition() const;
    /// Stores the pointer; in gamepad mode it also moves the system pointer there, a move that does not count as
    /// mouse activity.
    Vec3 SetMousePosition(Vec3 position);

private:
    /// Pixels the system mouse must move from where it was last left for that to count as the player taking it up.
    static constexpr float MouseActivateTreshold = 10;

    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    bool CheckGamepadActivity();
    bool CheckMouseActivity();
    void HandleFocus(bool focused);
    // The mouse and the gamepad exclude each other; each step list may run the other once.
    void MouseActivationSteps();
    void GamepadActivationSteps();
    void ShowCursorWhenPointing();
    void HandlePressedTouch();
    void HandlePressedMouse();

    bool isMouseActive_ = true;
    bool isTouchActive_ = false;
    bool isGamepadActive_ = false;
    bool isGamepadArrowsSelect_ = false;
    /// Where the system mouse was when it stopped counting, on focus gain, and at every SetMousePosition.
    Vec3 mousePosMouseDeactivated_{0, 0, 0};
    /// The manager moved the system pointer itself, so the next activity check ignores that move.
    bool isGamepadMousePosChanges_ = false;
    Vec3 mousePosition_{640, 360, 0};
};

} // namespace VX
