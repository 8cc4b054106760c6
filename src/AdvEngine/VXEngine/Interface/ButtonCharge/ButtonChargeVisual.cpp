/*
 * Drives a charge button with one coroutine that steps through the button's states. While
 * charging, Work reads the shared counter of the current level and moves to Enable when the ratio
 * reaches 1. A click in Enable sets Click, which Work meets on its next pass, where it either
 * spends the counter and charges again or, for a free use, returns to Enable.
 */
#include "AdvEngine/VXEngine/Interface/ButtonCharge/ButtonChargeVisual.h"

#include "Engine/Motion/Animator.h"

ENGINE_ENUM(VX::ButtonChargeVisual::ButtonChargeStates, None, Charge, Enable, Click);
ENGINE_TYPE(VX::ButtonChargeVisual, VX::ButtonHandler, Animations, CurrentState, DisableDischargeOnce, DisableDischarge,
            ChargeType);

namespace VX {

void ButtonChargeVisual::OnEnable() {
    IdleCoroutine = {};
    StopAllRoutines();
    StartRoutine(Work());
}

void ButtonChargeVisual::SetTriggerAll(std::string_view trigger) {
    for (const Ref<Engine::Animator>& animator : Animations) {
        if (animator) animator->SetTrigger(trigger);
    }
}

void ButtonChargeVisual::StopIdle() {
    IdleCoroutine.Stop();
    IdleCoroutine = {};
}

Routine ButtonChargeVisual::Work() {
    CurrentState = ButtonChargeStates::None;
    while (IsEnabled()) {
        const Ref<ButtonChargeController> counters = ButtonChargeController::Instance();
        const Ref<GameManager> game = GameManager::Instance();
        if (!counters || !game) co_return;
        const Ref<RootObject> level = game->GetCurrentLevel();
        switch (CurrentState) {
        case ButtonChargeStates::None:
            CurrentState = counters->GetChargeValue(level, ChargeType) >= 1 ? ButtonChargeStates::Enable
                                                                            : ButtonChargeStates::Charge;
            break;
        case ButtonChargeStates::Charge: {
            const float value = counters->GetChargeValue(level, ChargeType);
            if (value >= 1) {
                CurrentState = ButtonChargeStates::Enable;
                break;
            }
            // Played again on each pass with the current ratio, so the picture follows the counter
            // and not a clock of its own.
            for (const Ref<Engine::Animator>& animator : Animations) {
                if (animator) animator->Play("HintGrow", 0, value);
            }
            break;
        }
        case ButtonChargeStates::Enable:
            // This case runs each frame while ready; the check keeps one idle loop going instead
            // of starting another.
            if (!IdleCoroutine.IsRunning()) IdleCoroutine = StartRoutine(Idle());
            break;
        case ButtonChargeStates::Click:
            // A free use leaves the idle loop running. DisableDischargeOnce covers one use,
            // DisableDischarge stays in force.
            if (DisableDischargeOnce || DisableDischarge) {
                CurrentState = ButtonChargeStates::Enable;
                DisableDischargeOnce = false;
                break;
            }
            StopIdle();
            SetTriggerAll("HintUse");
            // The state is still Click during this wait, so OnButtonClick refuses further presses
            // until the counter is spent.
            co_await Seconds(UseSeconds);
            CurrentState = ButtonChargeStates::Charge;
            if (const Ref<ButtonChargeController> after = ButtonChargeController::Instance()) {
                after->UseCharge(GameManager::Instance()->GetCurrentLevel(), ChargeType);
            }
            SetTriggerAll("HintGrow");
            DisableDischargeOnce = false;
            break;
        }
        // A break leaves the switch, not the loop, so a new state is acted on one frame later.
        co_await NextFrame();
    }
}

Routine ButtonChargeVisual::Idle() {
    for (;;) {
        for (const char* trigger : {"HintIdle0", "HintIdle1", "HintIdle2"}) {
            SetTriggerAll(trigger);
            co_await Seconds(IdleSeconds);
        }
    }
}

void ButtonChargeVisual::OnButtonClick() {
    if (CurrentState != ButtonChargeStates::Enable) return;
    // Set before the call below; a subclass can still set DisableDischargeOnce in it, as Work
    // reads the flag on a later pass.
    CurrentState = ButtonChargeStates::Click;
    OnButtonChargeClick();
}

} // namespace VX
