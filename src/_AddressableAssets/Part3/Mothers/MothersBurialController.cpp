/*
 * Passes the board's activation and reset on to the Mothers_Burial_Switch beside each switch;
 * switches without one are left out. In both cases the base goes first, so the marks are settled
 * against the state it leaves.
 */
#include "_AddressableAssets/Part3/Mothers/MothersBurialController.h"

#include "AdvEngine/Minigames/Puzzle/Switch.h"
#include "_AddressableAssets/Part3/Mothers/Mothers_Burial_Switch.h"

ENGINE_TYPE(QV1::MothersBurialController, Minigames::SwitchController);

namespace QV1 {

template <class Action> void MothersBurialController::ForEachBurialSwitch(Action action) {
    // Walks a copy of the list, so that an action run from here can change Switches without
    // breaking the loop.
    for (const Ref<Switch>& sw : std::vector(Switches)) {
        if (!sw) continue;
        if (const Ref<Mothers_Burial_Switch> burial = sw->Owner().GetComponent<Mothers_Burial_Switch>()) {
            action(*burial);
        }
    }
}

void MothersBurialController::SetMinigameActive(bool bActive) {
    SwitchController::SetMinigameActive(bActive);
    if (bActive) ForEachBurialSwitch([](Mothers_Burial_Switch& burial) { burial.CheckSwitchState(); });
}

void MothersBurialController::OnResetProgress() {
    SwitchController::OnResetProgress();
    ForEachBurialSwitch([](Mothers_Burial_Switch& burial) { burial.MarkSwitch(); });
}

} // namespace QV1
