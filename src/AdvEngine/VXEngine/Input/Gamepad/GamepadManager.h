#pragma once

#include "AdvEngine/VXEngine/Input/Gamepad/GamepadSettings.h"
#include "AdvEngine/VXEngine/Singleton/SingletonMB.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
struct ActionEvent;
struct Joystick;
class InputPlayer;
} // namespace Engine

namespace VX {

class GamepadClickSystem;
class GamepadIconSystem;
class GamepadIconsList;
class GamepadNavigationSystem;

/// The hub between the gamepad's named actions and the game. Components register handlers per action name (at any
/// time, before the manager exists too); the manager routes its player's pressed, released and axis events to them,
/// newest handler first, while the gamepad is the active input. It also tells when the gamepad becomes or stops
/// being the active input, and answers the input manager's per-frame questions about gamepad activity.
class GamepadManager : public SingletonMB<GamepadManager> {
public:
    using ActionDelegate = Callback<const ActionEvent&>;
    using ActivateHandler = Callback<bool>;

    static constexpr const char* ArrowsHorizontalActionName = "UIHorizontal";
    static constexpr const char* ArrowsVerticalActionName = "UIVertical";
    static constexpr const char* DefaultSettingsResource = "Gamepad/GamepadSettingsDefault";

    /// The gamepad became, or stopped being, the active input; also false when the manager is locked.
    static inline StaticEvent<bool> OnActivate;

    static void AddInputEventDelegate_ButtonPress(std::string_view actionName, ActionDelegate handler);
    static void AddInputEventDelegate_ButtonRelease(std::string_view actionName, ActionDelegate handler);
    static void AddInputEventDelegate_AxisActive(std::string_view actionName, ActionDelegate handler);
    static void RemoveInputEventDelegate_ButtonPress(std::string_view actionName, const ActionDelegate& handler);
    static void RemoveInputEventDelegate_ButtonRelease(std::string_view actionName, const ActionDelegate& handler);
    static void RemoveInputEventDelegate_AxisActive(std::string_view actionName, const ActionDelegate& handler);
    static bool ExistsInputEventDelegate_ButtonPress(std::string_view actionName, const ActionDelegate& handler);
    static bool ExistsInputEventDelegate_ButtonRelease(std::string_view actionName, const ActionDelegate& handler);

    /// The application allows gamepads and the gamepad is the active input method.
    bool IsGamepadEnabled() const;
    /// The same of the hub, false while there is none.
    static bool IsEnabled();

    /// The player whose events are routed; none when the configuration did not load.
    const std::shared_ptr<InputPlayer>& CurrentPlayer() const { return currentPlayer_; }
    Ref<GamepadIconsList> IconsList() const { return iconsList_; }
    Ref<GamepadIconSystem> IconSystem() const { return iconSystem_; }
    Ref<GamepadClickSystem> ClickSystem() const { return clickSystem_; }
    Ref<GamepadNavigationSystem> NavigationSystem() const { return navigationSystem_; }
    /// For objects without their own settings.
    GamepadSettings DefaultSettings = GamepadSettings::Empty();

    bool IsLock() const { return isLock_; }
    /// Locking tells everyone the gamepad is off.
    void SetIsLock(bool locked);

    bool SelectPlayer(int id);
    bool SelectPlayer(std::string_view name);
    bool SelectLayout(int id) { return SelectPlayer(id); }
    bool SelectLayout(std::string_view name) { return SelectPlayer(name); }

    /// The controller element the action is bound to for the player's last used joystick ("A", "DPadUp"), or "".
    std::string GetButtonByAction(std::string_view actionName) const;

    /// Some button of the current player is held, or a stick is off centre the negative way.
    bool CheckActivity() const;
    /// An interface arrow action is held, in either direction.
    bool TryActivateGamepadArrows() const;
    /// A cursor-move action is held and the virtual cursor may move.
    bool TryActivateGamepadAxis() const;

private:
    /// Without the application's leave to use gamepads the manager stays switched off.
    void OnCreate() override;
    void InnerDestroy() override;
    /// Runs the click system's holds.
    void OnFrame() override;
    void LoadConfiguration();
    void LoadDefaultSettings();
    void InitializePlayer(const std::shared_ptr<InputPlayer>& player);
    void SelectIconsForJoystickZero();

    void ButtonPress(const ActionEvent& event);
    void ButtonRelease(const ActionEvent& event);
    void AxisActive(const ActionEvent& event);
    void HandleOnGamepadActivated(bool active);
    void OnControllerConnected(const Joystick& joystick);
    void AssignJoystickToNextOpenPlayer(const Joystick& joystick);

    std::shared_ptr<InputPlayer> currentPlayer_;
    Ref<GamepadIconsList> iconsList_;
    Ref<GamepadIconSystem> iconSystem_;
    Ref<GamepadClickSystem> clickSystem_;
    Ref<GamepadNavigationSystem> navigationSystem_;
    bool isLock_ = false;
};

} // namespace VX
