/*
 * Wins a minigame once the actions of a list of zones have all been executed. Activation and each
 * finished action run the same test over the whole list, so no progress count is kept that could
 * fall out of step. A skip can execute the remaining actions itself, after switching that test
 * off.
 */
#include "AdvEngine/Minigames/Actions/ActionsController.h"

#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionMB.h"
#include "AdvEngine/AdventureEngine/Actions/advActionsManager.h"

ENGINE_TYPE(Minigames::ActionsController, Minigames::MinigameController, ActionsToExecute, ExecuteActionsOnSkip);

namespace Minigames {
namespace {

/// The zone's action; a zone without one is reported and counts as done.
Ref<advAction> ActionOf(const Ref<advActionMB>& zone) {
    const Ref<advAction> action = zone->Action();
    if (!action) Log::Error("Action == null in " + zone->Owner().Name(), zone);
    return action;
}

} // namespace

void ActionsController::OnFirstFrame() {
    MinigameController::OnFirstFrame();
    advActionsManager::OnActionExecuteFinish.Add(this, &ActionsController::OnActionExecute);
}

void ActionsController::OnDestroy() {
    MinigameController::OnDestroy();
    advActionsManager::OnActionExecuteFinish.Remove(this, &ActionsController::OnActionExecute);
}

void ActionsController::OnActionExecute(Ref<advAction> /*action*/) { CheckWinState(); }

void ActionsController::SetMinigameActive(bool bActive) {
    // The actions may have run before the minigame became active, so the win is tested at once.
    if (bActive) CheckWinState();
}

void ActionsController::CheckWinState() {
    if (!IsActive() || bActionsSkipped) return;
    for (const Ref<advActionMB>& zone : std::vector(ActionsToExecute)) {
        // Empty entries count as done, so an empty list is won on the first test.
        if (!zone) continue;
        const Ref<advAction> action = ActionOf(zone);
        if (action && !action->IsExecuted()) {
            SetWinState(false);
            return;
        }
    }
    SetWinState(true);
}

Wait ActionsController::OnSkip() {
    if (ExecuteActionsOnSkip) {
        // Set before the loop, so that a win test reached while the actions execute returns early.
        bActionsSkipped = true;
        for (const Ref<advActionMB>& zone : std::vector(ActionsToExecute)) {
            if (!zone) continue;
            const Ref<advAction> action = ActionOf(zone);
            if (action && !action->IsExecuted()) action->OnExecuted();
        }
    }
    return MinigameController::OnSkip();
}

} // namespace Minigames
