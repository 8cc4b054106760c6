/*
 * Registers the gamepad settings types with the engine and builds the inert settings value used as
 * a fallback.
 */
#include "AdvEngine/VXEngine/Input/Gamepad/GamepadSettings.h"

ENGINE_ENUM(VX::ShowIconCases, Always, WhenEnabled, WhenDisabled);
ENGINE_ENUM(VX::ClickActiveCases, Always, ZoneEnter);
ENGINE_ENUM(VX::InputEventType, Press, Release, Both, PressAndHold);
ENGINE_RECORD(VX::GamepadSettings, DefaultBehavior, ActionName, ShowIcon, IconPoint, ShowIconCase, ClickActiveCase,
              InputType, HoldTime);
ENGINE_TYPE(VX::GamepadObjectSettings, Engine::Component, Settings);

namespace VX {

GamepadSettings GamepadSettings::Empty() {
    // Members not listed keep their defaults from the struct, so DefaultBehavior stays false and
    // ShowIconCase stays Always.
    return {.ActionName = "",
            .ShowIcon = false,
            .ClickActiveCase = ClickActiveCases::Always,
            .InputType = InputEventType::Press,
            .HoldTime = 0};
}

} // namespace VX
