/*
 * Holds a switch board to an order: creation picks the order and subscribes to the controller's
 * switches, and each switch that comes right is then tested against the states of the ordered
 * ones. A move in turn changes nothing; any other starts a switch-back over the controller's whole
 * list.
 */
#include "AdvEngine/Minigames/Puzzle/Password.h"

#include "AdvEngine/Minigames/Puzzle/Switch.h"
#include "AdvEngine/Minigames/Puzzle/SwitchBack.h"
#include "AdvEngine/Minigames/Puzzle/SwitchController.h"
#include "AdvEngine/Minigames/Puzzle/SwitchRules.h"

#include <algorithm>

ENGINE_TYPE(Minigames::Password, Engine::Component, CheckSwitches, OnWrongEffect, OnWrongEffect_EachSwitch,
            TurnOffTime);

namespace Minigames {

void Password::OnCreate() {
    switchController = Owner().GetComponent<SwitchController>();
    if (!switchController) {
        Log::Error("Password: no SwitchController on its object; the order is not kept", this);
        return;
    }
    const auto unset = [](const Ref<Switch>& sw) { return !sw; };
    if (std::ranges::any_of(CheckSwitches, unset)) {
        Log::Error("Password: a switch of CheckSwitches is unset; the order goes on without it", this);
    }
    // An empty list and one with nothing but unset entries both fall back to the controller's
    // order, since all_of is true for an empty list.
    const bool ownOrder = !std::ranges::all_of(CheckSwitches, unset);
    Switches = ownOrder ? CheckSwitches : switchController->Switches;
    // An unset switch would stand for ever before the rest of the order.
    std::erase_if(Switches, unset);
    for (const Ref<Switch>& sw : switchController->Switches) {
        if (sw) sw->OnSwitchRightState.Add(this, &Password::sw_OnSwitchRightState);
    }
}

void Password::sw_OnSwitchRightState(Ref<Switch> sw) {
    std::vector<bool> right;
    for (const Ref<Switch>& inOrder : Switches) right.push_back(inOrder && inOrder->IsInRightState());
    // A switch outside the order gets the index past the end: 3 in an order of three.
    const size_t at = static_cast<size_t>(std::ranges::find(Switches, sw) - Switches.begin());
    if (SwitchRules::IsInTurn(right, at)) return;
    StartRoutine(SwitchBack(switchController->Switches, TurnOffTime, switchController,
                            {OnWrongEffect, /*OnWrongKeepsWorldPosition=*/false, OnWrongEffect_EachSwitch}));
}

} // namespace Minigames
