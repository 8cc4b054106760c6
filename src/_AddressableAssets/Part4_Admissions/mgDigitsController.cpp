/*
 * Adds up the switches' values for two sides and shows the result on digit displays and a needle.
 * Every change of a subscribed switch refreshes the sums and both visuals at once, then starts a
 * routine that refreshes again a frame later and tests for the win. The sums live in
 * m_voltage_left and m_voltage_right, which the visuals and the win test read, so
 * RecalculateVoltage has to run before them.
 */
#include "_AddressableAssets/Part4_Admissions/mgDigitsController.h"

#include "AdvEngine/Minigames/Puzzle/Switch.h"
#include "_AddressableAssets/Part4_Admissions/VoltageRules.h"

#include <fmt/format.h>

#include <algorithm>

ENGINE_TYPE(Minigames::mgDigitsController, Minigames::SwitchController, m_voltage_left, m_voltage_right, ArrowRotate,
            Digit_R_1, Digit_R_2, Digit_G_1, Digit_G_2, ForDigSwitches);

namespace Minigames {

void mgDigitsController::OnEnable() {
    SwitchController::OnEnable();
    // The events come from the base's Switches, while the sums come from ForDigSwitches. A summed
    // switch missing from Switches would change without triggering a refresh.
    for (const Ref<Switch>& sw : Switches) {
        if (!sw) continue;
        sw->OnSwitchStateChanged.Add(this, &mgDigitsController::sw_OnSwitchStateChanged);
        sw->OnSwitchRightState.Add(this, &mgDigitsController::sw_OnSwitchStateChanged);
    }
}

void mgDigitsController::OnDisable() {
    for (const Ref<Switch>& sw : Switches) {
        if (!sw) continue;
        sw->OnSwitchStateChanged.Remove(this, &mgDigitsController::sw_OnSwitchStateChanged);
        sw->OnSwitchRightState.Remove(this, &mgDigitsController::sw_OnSwitchStateChanged);
    }
    SwitchController::OnDisable();
}

void mgDigitsController::OnFirstFrame() {
    SwitchController::OnFirstFrame();
    CheckData();
    Refresh();
    // Set only after the first Refresh: both sums start at 0, and 0 == 0 would otherwise pass the
    // win test.
    IsInitialized = true;
    StartRoutine(DeleyedCheckForWin());
}

void mgDigitsController::CheckData() {
    for (const auto& [name, display] : {std::pair{"Digit_R_1", Digit_R_1}, std::pair{"Digit_R_2", Digit_R_2},
                                        std::pair{"Digit_G_1", Digit_G_1}, std::pair{"Digit_G_2", Digit_G_2}}) {
        if (!display) Log::Error(fmt::format("mgDigitsController: {} is unset; that digit shows nothing", name), this);
    }
    if (!ArrowRotate) Log::Error("mgDigitsController: ArrowRotate is unset; no needle leans", this);
    if (std::ranges::any_of(ForDigSwitches, [](const Ref<Switch>& sw) { return !sw; })) {
        Log::Error("mgDigitsController: a switch of ForDigSwitches is unset; it adds nothing", this);
    }
}

void mgDigitsController::sw_OnSwitchStateChanged(Ref<Switch> /*sw*/) {
    Refresh();
    StartRoutine(DeleyedCheckForWin());
}

Routine mgDigitsController::DeleyedCheckForWin() {
    co_await NextFrame();
    Refresh();
    CheckWinState();
}

void mgDigitsController::Refresh() {
    RecalculateVoltage();
    DigitsVisual();
    ArrowVisual();
}

// Rebuilt from nothing each time, so repeated calls do not add up. Values 5 in state 1, 4 in state
// 2 and 3 in state 0 give left 9 and right 3.
void mgDigitsController::RecalculateVoltage() {
    std::vector<VoltageRules::Feed> feeds;
    for (const Ref<Switch>& sw : ForDigSwitches) {
        if (sw) feeds.push_back({sw->Value, sw->CurrentState});
    }
    const VoltageRules::Sums sums = VoltageRules::Add(feeds);
    m_voltage_left = sums.left;
    m_voltage_right = sums.right;
}

void mgDigitsController::DigitsVisual() {
    ShowSum(m_voltage_left, Digit_R_1, Digit_R_2);
    ShowSum(m_voltage_right, Digit_G_1, Digit_G_2);
}

void mgDigitsController::ShowSum(int32_t sum, const Ref<Switch>& tens, const Ref<Switch>& units) {
    if (!VoltageRules::FitsDisplays(sum)) {
        Log::Error(fmt::format("mgDigitsController: a sum of {} does not fit two digits", sum), this);
    }
    // A sum of 47 sets the states 4 and 7, and a sum of 5 sets 0 and 5, so the leading zero is
    // shown too.
    if (tens) tens->SetState(sum / 10, /*force=*/true);
    if (units) units->SetState(sum % 10, /*force=*/true);
}

void mgDigitsController::ArrowVisual() {
    if (!ArrowRotate) return;
    // Sums of 9 and 3 give (9 - 3) * 90 / 12 = 45 degrees; 10 and 9 give 90 / 19, truncated to 4.
    const int32_t angle = VoltageRules::NeedleAngle({m_voltage_left, m_voltage_right});
    ArrowRotate->SetEulerAngles({0, 0, static_cast<float>(angle)});
}

void mgDigitsController::CheckWinState() {
    if (!IsActive()) return;
    SetWinState(IsInitialized && m_voltage_left == m_voltage_right);
}

Wait mgDigitsController::OnSkip() {
    Wait wait = SwitchController::OnSkip();
    Refresh();
    return wait;
}

void mgDigitsController::OnResetProgress() {
    SwitchController::OnResetProgress();
    Refresh();
}

} // namespace Minigames
