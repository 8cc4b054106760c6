#pragma once

#include "AdvEngine/VXEngine/Singleton/SingletonMB.h"

namespace VX {

/// The hub between the gamepad's named actions and the game: whether the gamepad drives the game now, and the
/// input-method manager's per-frame questions about gamepad activity.
class GamepadManager : public SingletonMB<GamepadManager> {
public:
    using ActivateHandler = Callback<bool>;

    /// The gamepad became, or stopped being, the active input.
    static inline StaticEvent<bool> OnActivate;

    /// Actions the virtual cursor moves with, and the arrows of interface selection.
    static constexpr const char* CursorMoveActions[] = {"CursorMoveLeft", "CursorMoveRight", "CursorMoveUp",
                                                        "CursorMoveDown"};
    static constexpr const char* ArrowActions[] = {"UIHorizontal", "UIVertical"};

    /// The application allows gamepads and the gamepad is the active input method.
    bool IsGamepadEnabled() const;
    /// Some button of the current player is held.
    bool CheckActivity() const;
    /// An interface arrow action is held, in either direction.
    bool TryActivateGamepadArrows() const;
    /// A cursor-move action is held and the virtual cursor may move.
    bool TryActivateGamepadAxis() const;
    /// The virtual cursor may not move.
    bool CursorMoveLocked = false;

    /// The resource of the buttons' and sticks' actions.
    static constexpr const char* InputMapResource = "Gamepad/InputMap";

private:
    /// Without the application's leave to use gamepads the manager stays switched off.
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void HandleGamepadActivated(bool active);
};

} // namespace VX
