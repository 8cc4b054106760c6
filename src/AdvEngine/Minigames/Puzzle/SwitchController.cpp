#include "AdvEngine/Minigames/Puzzle/SwitchController.h"

#include "AdvEngine/Minigames/Puzzle/Switch.h"
#include "AdvEngine/Minigames/Puzzle/SwitchRules.h"

#include <algorithm>

ENGINE_TYPE(Minigames::SwitchController, Minigames::MinigameController, Switches, SetRightStatesOnSkip);

namespace Minigames {
namespace {

/// Every switch of the list that is set, by index: a handler may change the list.
template <class Action> void ForEachSwitch(const std::vector<Ref<Switch>>& switches, Action action) {
    for (size_t i = 0; i < switches.size(); ++i) {
        if (const Ref<Switch> sw = switches[i]) action(*sw);
    }
}

} // namespace

void SwitchController::OnCreate() {
    MinigameController::OnCreate();
    if (std::ranges::any_of(Switches, [](const Ref<Switch>& sw) { return !sw; })) {
        Log::Error("SwitchController: a switch of Switches is unset", this);
    }
    ForEachSwitch(Switches, [this](Switch& sw) {
        sw.OnSwitchStateChanged.Add(this, &SwitchController::sw_OnSwitchStateChanged);
        sw.OnSwitchRightState.Add(this, &SwitchController::sw_OnSwitchStateChanged);
    });
}

void SwitchController::OnDestroy() {
    ForEachSwitch(Switches, [this](Switch& sw) {
        sw.OnSwitchStateChanged.Remove(this, &SwitchController::sw_OnSwitchStateChanged);
        sw.OnSwitchRightState.Remove(this, &SwitchController::sw_OnSwitchStateChanged);
    });
    MinigameController::OnDestroy();
}

void SwitchController::SetMinigameActive(bool bActive) {
    ForEachSwitch(Switches, [bActive](Switch& sw) { sw.SetEnabled(bActive); });
    // A board saved solved, whose win waited for something else, must still be able to finish.
    if (bActive) StartRoutine(DeleyedCheckForWin());
}

void SwitchController::CheckWinState() {
    if (!IsActive()) return;
    // Solved no longer as well: a switch that may leave its right state unsolves the board.
    SetWinState(std::ranges::all_of(Switches, [](const Ref<Switch>& sw) {
        return !sw || SwitchRules::CountsAsSolved(sw->RightStateCheck, sw->CurrentState, sw->RightState);
    }));
}

void SwitchController::sw_OnSwitchStateChanged(Ref<Switch> /*sw*/) {
    if (IsActive()) StartRoutine(DeleyedCheckForWin());
}

Routine SwitchController::DeleyedCheckForWin() {
    co_await NextFrame();
    CheckWinState();
}

Wait SwitchController::OnSkip() {
    if (SetRightStatesOnSkip) {
        ForEachSwitch(Switches, [](Switch& sw) {
            if (sw.RightState != -1) sw.SetRightState();
        });
    }
    return MinigameController::OnSkip();
}

Wait SwitchController::OnWin() {
    ForEachSwitch(Switches, [](Switch& sw) { sw.SetEnabled(false); });
    return MinigameController::OnWin();
}

void SwitchController::OnResetProgress() {
    ForEachSwitch(Switches, [](Switch& sw) { sw.Reset(); });
}

} // namespace Minigames
