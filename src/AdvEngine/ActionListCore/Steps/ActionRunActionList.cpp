/*
 * Starts a scene list or plays an asset on the run-time list, then polls until the target stops.
 * The first Run sets isRunning and calls Start; later ones ask IsTargetRunning, and a return of 0
 * with isRunning cleared lets RunAction go on to End. Skip starts the target without polling.
 */
#include "AdvEngine/ActionListCore/Steps/ActionRunActionList.h"

#include "AdvEngine/ActionListCore/ActionListManager.h"
#include "AdvEngine/ActionListCore/RuntimeActionList.h"

ENGINE_TYPE(Adv::ActionRunActionList, Adv::Action, listSource, actionList, invActionList, runFromStart, jumpToAction,
            jumpToActionActual, runInParallel);

namespace Adv {

namespace {

Ref<ActionListManager> ManagerOf(const Action::ActionParams& param) {
    if (param.ActionList && param.ActionList->Manager()) return param.ActionList->Manager();
    return ActionListManager::Find();
}

Ref<RuntimeActionList> RuntimeListOf(const Action::ActionParams& param) {
    const Ref<ActionListManager> manager = ManagerOf(param);
    return manager ? manager->GetRuntimeActionList() : nullptr;
}

} // namespace

ActionRunActionList::ActionRunActionList() {
    title = "Engine: Run ActionList";
    numSockets = 0;
}

bool ActionRunActionList::Start(bool warnOnRuntimeList) {
    if (listSource == ActionListSource::AssetFile) {
        if (!invActionList) return false;
        if (const Ref<RuntimeActionList> runtime = RuntimeListOf(Param)) runtime->Play(invActionList);
        return true;
    }
    if (!actionList) return false;
    if (actionList.Is<RuntimeActionList>()) {
        if (warnOnRuntimeList) Log::Warning(actionList->Name() + " cannot be used by this Action.", this);
        return false;
    }
    // Stops a target that is already running, so that its old step routine cannot go on beside the
    // new run.
    if (const Ref<ActionListManager> manager = ManagerOf(Param)) manager->EndList(actionList);
    if (runFromStart) {
        actionList->Interact();
        return true;
    }
    const auto& steps = actionList->actions;
    const auto found = jumpToActionActual ? std::ranges::find(steps, jumpToActionActual) : steps.end();
    const auto index = static_cast<int32_t>(found - steps.begin());
    // A jump step found at index 3 starts the list at 3; one at index 0 or not in the list falls
    // back to jumpToAction. Unlike Interact(), this start ignores triggerTime.
    actionList->Interact(found != steps.end() && index >= 1 ? index : jumpToAction);
    return true;
}

bool ActionRunActionList::IsTargetRunning() const {
    if (listSource == ActionListSource::InScene) {
        const Ref<ActionListManager> manager = ManagerOf(Param);
        return actionList && manager && manager->IsListRunning(actionList);
    }
    const Ref<RuntimeActionList> runtime = RuntimeListOf(Param);
    return invActionList && runtime && runtime->IsRunning();
}

float ActionRunActionList::Run(ActionParams /*param*/) {
    if (!isRunning) {
        isRunning = true;
        if (!Start(/*warnOnRuntimeList=*/true)) return 0;
        if (runInParallel && !willWait) return 0;
        // With isAssetFile set, the step does not wait for an asset: if it runs on the run-time
        // list itself, it would be waiting for its own list.
        if (isAssetFile && listSource != ActionListSource::InScene) return 0;
        return defaultPauseTime;
    }
    if (IsTargetRunning()) return defaultPauseTime;
    isRunning = false;
    return 0;
}

void ActionRunActionList::Skip() { Start(/*warnOnRuntimeList=*/false); }

int32_t ActionRunActionList::End(const std::vector<Ref<Action>>& actions) {
    const bool assetFromAsset = isAssetFile && listSource == ActionListSource::AssetFile;
    // Only a parallel run can go on to a further step; otherwise -1 makes RunAction end this list,
    // after any wait.
    if (runInParallel && !assetFromAsset) return Action::End(actions);
    return -1;
}

} // namespace Adv
