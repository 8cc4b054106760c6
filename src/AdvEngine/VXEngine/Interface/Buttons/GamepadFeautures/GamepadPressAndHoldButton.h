#pragma once

#include "AdvEngine/VXEngine/Interface/Buttons/GamepadFeautures/GamepadButtonBase.h"

namespace VX {

/// A gamepad button that fires once its action has been held for HoldTime seconds; an earlier release fires
/// nothing. Derived buttons may override the press and the release with their own repeat.
class GamepadPressAndHoldButton : public GamepadButtonBase {
public:
    float HoldTime = 1;
    bool bHold = false;
    float HoldTimeCounter = 0;

    void CreateIcon(Ref<GamepadButtonIcon> iconTemplate, const std::string& buttonName) override;
    void OnButtonPress(const ActionEvent& event) override;
    void OnButtonRelease(const ActionEvent& event) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
};

} // namespace VX
