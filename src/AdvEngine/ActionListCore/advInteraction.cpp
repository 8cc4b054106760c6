/*
 * Runs a list of steps whenever the actions manager announces the action held by the list's zone.
 * The manager's event is followed only while the component is enabled.
 */
#include "AdvEngine/ActionListCore/advInteraction.h"

#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionMB.h"
#include "AdvEngine/AdventureEngine/Actions/advActionsManager.h"

ENGINE_TYPE(Adv::advInteraction, Adv::ActionList, Action, Execute);

namespace Adv {

void advInteraction::OnEnable() { advActionsManager::OnActionExecute.Add(this, &advInteraction::HandleActionExecute); }

void advInteraction::OnDisable() {
    advActionsManager::OnActionExecute.Remove(this, &advInteraction::HandleActionExecute);
}

void advInteraction::HandleActionExecute(Ref<advAction> action) {
    if (!Action) return;
    // Compared by name and scene, so another object describing the same action also starts the
    // list.
    if (SameAction(action, Action->Action())) Interact();
}

} // namespace Adv
