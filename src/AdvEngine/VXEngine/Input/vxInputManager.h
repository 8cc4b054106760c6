#pragma once

#include "AdvEngine/Game.h"
#include "AdvEngine/VXEngine/Singleton/SingletonMB.h"

namespace VX {

enum class InputMethod { Gamepad = 0, Mouse = 1, Touch = 2, Keyboard = 3 };

/// Which of finger, mouse and gamepad is in use; switches when the player takes up another, unless locked.
class vxInputManager : public SingletonMB<vxInputManager> {
public:
    using ActivateHandler = Callback<bool>;

    static inline StaticEvent<bool> OnMouseActivateChanged;
    static inline StaticEvent<bool> OnGamepadActivated;
    static inline StaticEvent<bool> OnTouchActivated;

    /// While set, the active input method does not change.
    bool LockChangeState = false;

    bool IsMouseActive() const { return isMouseActive_; }
    void SetIsMouseActive(bool active);
    bool IsGamepadActive() const { return isGamepadActive_; }
    void SetIsGamepadActive(bool active);
    /// Neither the gamepad nor the mouse is active.
    bool IsTouchActive();

    /// The explicit choice of a method; none while locked.
    void SetCurrentInputMethod(InputMethod method);

private:
    void AnnounceMouse();
    void AnnounceGamepad();

    bool isMouseActive_ = true;
    bool isTouchActive_ = false;
    bool isGamepadActive_ = false;
};

} // namespace VX
