#pragma once

#include "AdvEngine/VXEngine/Interface/ButtonCharge/ButtonChargeController.h"
#include "AdvEngine/VXEngine/Interface/ButtonHandler.h"

namespace Engine {
class Animator;
}

namespace VX {

/// A hint or skip button that shows a shared charge counter: it grows while charging, idles when ready, and spends the
/// counter a little after it is used, unless its subclass says this use is free.
class ButtonChargeVisual : public ButtonHandler {
public:
    enum class ButtonChargeStates : int32_t { None = 0, Charge = 1, Enable = 2, Click = 3 };

    std::vector<Ref<Engine::Animator>> Animations;
    ButtonChargeStates CurrentState = ButtonChargeStates::Enable;
    /// Set by a subclass for the current use: this use does not spend the counter.
    bool DisableDischargeOnce = false;
    bool DisableDischarge = false;
    VX::ChargeType ChargeType = VX::ChargeType::Adventure;

    void OnButtonClick() override;
    /// A ready button was pressed.
    virtual void OnButtonChargeClick() {}

    static constexpr float UseSeconds = 3;
    static constexpr float IdleSeconds = 3;

protected:
    void OnEnable() override;
    Routine Work();
    Routine Idle();

private:
    void SetTriggerAll(std::string_view trigger);
    void StopIdle();

    Routine IdleCoroutine;
};

} // namespace VX
