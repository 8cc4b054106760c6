/*
 * Ties a code entry to the switches of a SwitchController on the same object, running SwitchBack
 * over them when the code test fails, the entry is reset, or a switch is found lit after
 * activation.
 */
#include "AdvEngine/Minigames/Password/mgPasswordSwitches.h"

#include "AdvEngine/Minigames/Puzzle/Switch.h"
#include "AdvEngine/Minigames/Puzzle/SwitchBack.h"
#include "AdvEngine/Minigames/Puzzle/SwitchController.h"

#include <algorithm>

ENGINE_TYPE(Minigames::mgPasswordSwitches, Minigames::mgPassword, OnWrongEffect, OnWrongEffect_EachSwitch, TurnOffTime);

namespace Minigames {

void mgPasswordSwitches::OnCreate() {
    mgPassword::OnCreate();
    switchController = Owner().GetComponent<SwitchController>();
    if (!switchController) {
        Log::Error("mgPasswordSwitches: no SwitchController on its object; no switch turns off", this);
        return;
    }
    Switches = switchController->Switches;
}

void mgPasswordSwitches::SetMinigameActive(bool bActive) {
    mgPassword::SetMinigameActive(bActive);
    if (bActive) StartRoutine(PutOutLeftLit());
}

Routine mgPasswordSwitches::PutOutLeftLit() {
    // The switches take their saved states at their first frame, which may come after the activation.
    co_await NextFrame();
    const bool lit = std::ranges::any_of(Switches, [](const Ref<Switch>& sw) { return sw && sw->IsInRightState(); });
    if (lit) TurnOff();
}

// Not a plain query: each failing call starts another TurnOff, so call it only when a wrong code
// should have its consequences.
bool mgPasswordSwitches::CheckWictory() {
    const bool right = mgPassword::CheckWictory();
    if (!right) TurnOff();
    return right;
}

void mgPasswordSwitches::ResetCode() {
    TurnOff();
    // The base ResetCode is not called, so the entry is restarted and the hook raised here.
    BeginEnterCode();
    OnResetCode();
}

void mgPasswordSwitches::TurnOff() {
    StartRoutine(SwitchBack(Switches, TurnOffTime, this,
                            {OnWrongEffect, /*OnWrongKeepsWorldPosition=*/true, OnWrongEffect_EachSwitch}));
}

} // namespace Minigames
