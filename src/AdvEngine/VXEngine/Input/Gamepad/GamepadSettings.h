#pragma once

#include "AdvEngine/Game.h"

#include <string>

namespace VX {

/// When a gamepad icon is shown for an object, by whether the object can be used now.
enum class ShowIconCases : int32_t { Always = 0, WhenEnabled = 1, WhenDisabled = 2 };
/// Where the cursor must be for an object's action to click it.
enum class ClickActiveCases : int32_t { Always = 0, ZoneEnter = 1 };
/// Which edge of a gamepad action fires a button.
enum class InputEventType : int32_t { Press = 0, Release = 1, Both = 2, PressAndHold = 3 };

/// How one object answers the gamepad: the action that clicks it, whether and when its icon shows, and when the
/// action counts. A value: copies are independent.
struct GamepadSettings {
    static constexpr const char* DefaultActionName = "CursorClick";

    /// Also reacts to the default click action on release, while hovered or selected.
    bool DefaultBehavior = false;
    std::string ActionName = DefaultActionName;
    bool ShowIcon = true;
    /// Where an icon or a hold ring is attached; none means the object itself.
    Ref<SceneObject> IconPoint;
    ShowIconCases ShowIconCase = ShowIconCases::Always;
    ClickActiveCases ClickActiveCase = ClickActiveCases::ZoneEnter;
    InputEventType InputType = InputEventType::Release;
    float HoldTime = 1.0f;

    static GamepadSettings GetDefaultSettings() { return {}; }
    /// What an object gets when the default settings could not be loaded: nothing is clicked or shown.
    static GamepadSettings Empty();
    GamepadSettings Clone() const { return *this; }
};

/// Gives its object its own gamepad settings in place of the manager's defaults.
class GamepadObjectSettings : public Component {
public:
    GamepadSettings Settings;
};

} // namespace VX
