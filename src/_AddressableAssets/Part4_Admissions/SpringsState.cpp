/*
 * Keeps the Springs object active exactly while its own action counts as executed, checking on
 * creation and again after every action the manager reports.
 */
#include "_AddressableAssets/Part4_Admissions/SpringsState.h"

#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionMB.h"
#include "AdvEngine/AdventureEngine/Actions/advActionsManager.h"

ENGINE_TYPE(QV1::SpringsState, Engine::Component, SetSptingsAction, Springs);

namespace QV1 {

void SpringsState::OnCreate() {
    Apply();
    Adv::advActionsManager::OnActionExecute.Add(this, &SpringsState::HandleAction);
}

void SpringsState::OnDestroy() { Adv::advActionsManager::OnActionExecute.Remove(this, &SpringsState::HandleAction); }

// Which action ran does not matter: Apply reads the state of SetSptingsAction afresh.
void SpringsState::HandleAction(Ref<Adv::advAction> /*action*/) { Apply(); }

void SpringsState::Apply() {
    if (!SetSptingsAction || !SetSptingsAction->Action() || !Springs) return;
    Springs->SetActive(SetSptingsAction->Action()->IsExecuted());
}

} // namespace QV1
