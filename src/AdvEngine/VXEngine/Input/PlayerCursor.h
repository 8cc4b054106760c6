#pragma once

#include "AdvEngine/Game.h"
#include "AdvEngine/VXEngine/Singleton/SingletonMB.h"

#include <optional>

namespace VX {

class Cursor;

/// The pointer cursor: the current cursor (the gamepad's, a scene's default or the cursors manager's default), the
/// hidden state with its hide set and hide timer, and the hardware cursor option. Draws the cursor itself unless the
/// system cursor shows it.
class PlayerCursor : public SingletonMB<PlayerCursor> {
public:
    /// The saved hardware cursor option, common to all profiles.
    static constexpr const char* HARDWARE_CURSOR_VAR = "hw_cursor_value";

    /// Raised when the hidden state changes.
    static inline StaticEvent<bool> OnCursorHide;

    /// A timer that hides the pointer after a while without movement.
    struct HideTimer {
        Vec3 prevMousePosition{0, 0, 0};
        float startTimer = 0;
        float timer = 0;
    };

    /// false adds an entry for `go` to the hide set, true removes its first one: each hiding call needs its own
    /// showing call. A destroyed or inactive object stops hiding without one.
    static void SetVisible(bool bVisible, Ref<SceneObject> go);
    /// Whether `go` is in the hide set, that is, hides the pointer.
    static bool IsVisible(Ref<SceneObject> go);
    /// Whether some entry of the hide set counts.
    static bool IsVisible();
    /// Some entry counts and the global pause is off. Writes the diagnostic line.
    static bool CheckHide();
    /// The pointer counts as hidden; buttons that need the pointer refuse clicks then.
    static bool IsHided();
    /// Cleared by the input-method manager when the mouse or the gamepad is chosen.
    static void SetIsHided(bool hidden);
    /// The last hidden-state check, for the developer's overlay.
    static const std::string& Logs();

    /// Ignored while hidden: the cursor chosen before stays.
    void SetCursor(Ref<Cursor> cursor);
    void SetCursor(const std::string& name);
    /// The current cursor; setting it skips the hidden check.
    static Ref<Cursor> GetCursor();
    void SetCurrentCursor(Ref<Cursor> cursor);
    /// A scene's default, then ResetCursor.
    void SetDefaultCursor(Ref<Cursor> cursor);
    /// Back to the gamepad cursor, the scene's default or the manager's default; none in arrow-selection mode. The
    /// argument is not used, so that it can follow the profile-selected event.
    void ResetCursor(const std::string& name = {});

    /// The system cursor shows the cursor's hardware picture.
    bool HardwareCursor() const;
    void SetHardwareCursor(bool hardware);
    /// Gamepad cursor mode.
    bool GamepadCursor() const { return gamepadCursor_; }
    void SetGamepadCursor(bool gamepad);

    /// Hides the pointer after `seconds` without movement; 0 removes the timer and shows it.
    void SetHideTimer(float seconds);
    const std::optional<HideTimer>& SettedHideTimer() const { return hideTimer_; }

    /// The game draws the cursor itself now: not hidden, no system cursor showing it, the mouse or the gamepad in use.
    bool IsDrawn() const;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void OnOverlay() override;
    static void UpdateVisibility();
    static void HiddenChanged();
    void CheckHideTimer();
    void ApplySystemCursor();
    void HandleGamepadActivated(bool active);
    void HandleFocus(bool focused);
    void HandleProfileSelected(std::string name);

    bool gamepadCursor_ = false;
    std::optional<HideTimer> hideTimer_;
};

} // namespace VX
