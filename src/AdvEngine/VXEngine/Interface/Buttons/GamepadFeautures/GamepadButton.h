#pragma once

#include "AdvEngine/VXEngine/Interface/Buttons/GamepadFeautures/GamepadButtonBase.h"

namespace VX {

/// A gamepad button that fires on its action's press, release or both.
class GamepadButton : public GamepadButtonBase {
public:
    /// Press, Release or Both.
    InputEventType ClickType = InputEventType::Release;

    bool IsWorkOnPress() const override;
    bool IsWorkOnRelease() const override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    /// False for a control that reads its action itself, as a slider does: then no click is subscribed.
    virtual bool ClicksOnAction() const { return true; }
};

} // namespace VX
