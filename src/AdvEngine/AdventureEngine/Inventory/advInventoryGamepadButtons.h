#pragma once

#include "AdvEngine/VXEngine/Interface/ButtonHandler.h"
#include "AdvEngine/VXEngine/Interface/Buttons/GamepadFeautures/GamepadPressAndHoldButton.h"

namespace VX {
class GamepadIcon_PressEffect;
}

namespace Adv {

class advInventoryVisual_Gamepad;

/// One step of the gamepad strip per click.
class advInventoryNextButtonGamepad : public ButtonHandler {
public:
    Ref<advInventoryVisual_Gamepad> VisualInventory;
    void OnButtonClick() override;
};

class advInventoryPrevButtonGamepad : public ButtonHandler {
public:
    Ref<advInventoryVisual_Gamepad> VisualInventory;
    void OnButtonClick() override;
};

/// One step on press, repeated every RepeatTime seconds while held.
class advInventoryStepButtonGamepadOld : public GamepadPressAndHoldButton {
public:
    Ref<advInventoryVisual_Gamepad> InventoryVisual;
    float WaitTime = 0;
    float RepeatTime = 0.35f;
    bool bHolded = false;

    void OnButtonPress(const Engine::ActionEvent& event) override;
    void OnButtonRelease(const Engine::ActionEvent& event) override;

protected:
    void OnFrame() override;
    /// The step this button takes; its seconds before the next may follow.
    virtual float StepStrip(advInventoryVisual_Gamepad& strip) = 0;

private:
    std::vector<Ref<GamepadIcon_PressEffect>> mEffects;
};

class advInventoryNextButtonGamepadOld : public advInventoryStepButtonGamepadOld {
protected:
    float StepStrip(advInventoryVisual_Gamepad& strip) override;
};

class advInventoryPrevButtonGamepadOld : public advInventoryStepButtonGamepadOld {
protected:
    float StepStrip(advInventoryVisual_Gamepad& strip) override;
};

} // namespace Adv
