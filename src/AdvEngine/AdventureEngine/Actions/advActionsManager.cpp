/*
 * Keeps the game's actions grouped by scene, announces when an action runs and when it has
 * finished, and runs zones that had to wait. ActionExecuted raises the execute event, and the
 * finish event follows once the action's AnimationCount is back at zero. Zones wait in two queues,
 * one for runs held up by the execution lock and one for automatic runs. Each queue is emptied by
 * at most one routine at a time, hosted by the game manager, which holds the gameplay lock and
 * runs one zone after another through _Execute.
 */
#include "AdvEngine/AdventureEngine/Actions/advActionsManager.h"

#include "AdvEngine/AdventureEngine/Actions/AdvGame.h"
#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionMB.h"
#include "AdvEngine/AdventureEngine/Inventory/advInventoryItem.h"
#include "AdvEngine/VXEngine/Application/GameManager.h"

ENGINE_TYPE(Adv::advActionsManager, Engine::Asset, SerializedActions, LockActionsExecute_Editor);

namespace Adv {

namespace {

RunStatic<Ref<advActionsManager>> instance;

bool ConsideredByHints(const advAction& action) { return action.IsImportant() || action.IsLowImportant(); }

/// Holds the gameplay lock for a queue routine, and lets go of it and of the running flag however the routine ends:
/// finished, failed, or killed with its host.
class QueueHold {
public:
    QueueHold(Ref<advActionsManager> manager, bool autoExecuteQueue)
        : manager_(manager), autoExecuteQueue_(autoExecuteQueue), game_(VX::GameManager::Instance()) {
        // Set as soon as the routine starts, so that zones queued from now on join this pass and
        // start no second routine.
        Running() = true;
        if (game_) game_->SetGameplayLocked(true, &game_->Owner(), /*bHideCursor=*/true);
    }
    ~QueueHold() {
        // The manager is tested because it may be gone by the time the routine is killed.
        if (manager_) Running() = false;
        // The same game manager and owner object are used as when locking, so the release matches
        // the hold.
        if (game_) game_->SetGameplayLocked(false, &game_->Owner(), /*bHideCursor=*/true);
    }
    QueueHold(const QueueHold&) = delete;
    QueueHold& operator=(const QueueHold&) = delete;

private:
    bool& Running() {
        return autoExecuteQueue_ ? manager_->bAutoExecuteActionsLate : manager_->bExecuteLateCoroutineStarted;
    }

    Ref<advActionsManager> manager_;
    bool autoExecuteQueue_;
    Ref<VX::GameManager> game_;
};

} // namespace

Ref<advActionsManager> advActionsManager::GetInstance() {
    // Only a manager that was found is kept. A failed lookup returns null and is tried again at
    // the next call, so callers must test the result.
    if (*instance) return *instance;
    const Ref<References> references = AdvGame::GetReferences();
    const Ref<advActionsManager> manager = references ? references->actionsManager() : nullptr;
    if (!manager) {
        Log::Error("Не задан advActions Manager", references.Get());
        return nullptr;
    }
    *instance = manager;
    return manager;
}

// Drops the map built from earlier data; the next use builds it from the list just loaded.
void advActionsManager::OnLoaded() { _actions.reset(); }

const OrderedMap<std::string, std::vector<Ref<advAction>>>& advActionsManager::Actions() {
    if (!_actions) RefreshActions();
    return *_actions;
}

// Starts from an empty map, so references and pointers taken from the old one are no longer valid.
// A null action or one without a scene is logged and left out, and the rest still load.
void advActionsManager::RefreshActions() {
    _actions.emplace();
    for (const Ref<advAction>& action : SerializedActions) {
        if (!action) {
            Log::Error("Ошибка при десериализации класса advActionsManager action == null", this);
        } else if (action->SceneName().empty()) {
            Log::Error("Ошибка при десериализации класса advActionsManager SceneName == null", this);
        } else {
            AddActionToDictionary(action);
        }
    }
}

// Adds to the map only. RefreshActions rebuilds from SerializedActions, so an action that is not
// in that list is lost then.
void advActionsManager::AddActionToDictionary(Ref<advAction> action) {
    if (!_actions) _actions.emplace();
    (*_actions)[action->SceneName()].push_back(action);
}

Ref<advAction> advActionsManager::GetAction(const std::string& sceneName, const std::string& actionName) {
    const std::vector<Ref<advAction>>* actions = GetLocationActions(sceneName);
    if (!actions) return nullptr;
    const auto found = std::ranges::find_if(
        *actions, [&](const Ref<advAction>& action) { return action->ActionName() == actionName; });
    return found != actions->end() ? *found : nullptr;
}

// Scenes are searched in the map's order and the first match is returned, so a name used in
// several scenes needs the overload that takes the scene.
Ref<advAction> advActionsManager::GetAction(const std::string& actionName) {
    for (const auto& [scene, actions] : Actions()) {
        if (const Ref<advAction> action = GetAction(scene, actionName)) return action;
    }
    return nullptr;
}

const std::vector<Ref<advAction>>* advActionsManager::GetLocationActions(const std::string& sceneName) {
    // Called only so that the map exists before it is read.
    Actions();
    return _actions->Find(sceneName);
}

std::vector<std::string> advActionsManager::GetAllLocations() {
    std::vector<std::string> locations;
    for (const auto& [scene, actions] : Actions()) locations.push_back(scene);
    return locations;
}

Ref<advActionMB> advActionsManager::GetActionMB(Ref<advAction> action, bool bIncludeDisabled) {
    if (!action) return nullptr;
    for (const Ref<advActionMB>& zone : advActionMB::mActionsMBList()) {
        const Ref<advAction> bound = zone ? zone->Action() : nullptr;
        if (!bound || (!bIncludeDisabled && !zone->IsActiveAndEnabled())) continue;
        // Compares name and scene, not the object, so an equal action held through another
        // reference still finds its zone. When several zones match, the one created first is
        // returned.
        if (bound->ActionName() == action->ActionName() && bound->SceneName() == action->SceneName()) return zone;
    }
    return nullptr;
}

// Looks at actions of every scene, whether or not they can run now, unlike
// IsItemCanUsedInCurrentScene, which asks only about active zones of one group whose action can
// run.
bool advActionsManager::IsItemNeeded(Ref<advInventoryItem> item) {
    return std::ranges::any_of(SerializedActions, [&](const Ref<advAction>& action) {
        return action && SameItem(action->UseItem(), item) && !action->GetExecuted() && ConsideredByHints(*action);
    });
}

bool advActionsManager::IsItemCanUsedInCurrentScene(Ref<advInventoryItem> item, int32_t groupOfActions) {
    if (!item) return false;
    return std::ranges::any_of(advActionMB::mActionsMBList(), [&](const Ref<advActionMB>& zone) {
        if (!zone || !zone->IsActiveAndEnabled() || zone->Group != groupOfActions) return false;
        const Ref<advAction> action = zone->Action();
        return action && SameItem(action->UseItem(), item) && !action->GetExecuted() && action->CanExecute() &&
               ConsideredByHints(*action);
    });
}

void advActionsManager::ActionExecuted(Ref<advAction> action) {
    if (!action) return;
    // The manager counts itself in while the event is raised, so an effect that starts and ends
    // inside a handler cannot finish the action early. With one lasting effect the count goes 0,
    // 1, 2, then 1 after the decrement, and the finish waits for EndActionAnimation. With none it
    // goes 0, 1, 0 and the finish follows at once.
    AddActionAnimation(action);
    OnActionExecute.Raise(action);
    --action->AnimationCount;
    CheckActionAnimationFinished(action);
}

void advActionsManager::AddActionAnimation(Ref<advAction> action) { ++action->AnimationCount; }

// Each call must match one AddActionAnimation, and the last one raises the finish event.
void advActionsManager::EndActionAnimation(Ref<advAction> action) {
    --action->AnimationCount;
    CheckActionAnimationFinished(action);
}

void advActionsManager::CheckActionAnimationFinished(Ref<advAction> action) {
    if (action->AnimationCount > 0) return;
    OnActionExecuteFinish.Raise(action);
    if (action->AnimationCount < 0) Log::Error("action.AnimationCount < 0");
}

void advActionsManager::ExecuteLate(Ref<advActionMB> zone) {
    // Added before the flag is tested, since a running routine looks at the queue again after each
    // zone. The same zone may be queued twice here.
    ExecuteLateActions.push_back(zone);
    if (bExecuteLateCoroutineStarted) return;
    if (const Ref<VX::GameManager> game = VX::GameManager::Instance()) game->RunCoroutine(ExecuteLateRoutine());
}

void advActionsManager::AutoAxecuteActionsLate(Ref<advActionMB> zone) {
    // One finished action can make a zone ask several times; it is queued once while it waits.
    if (std::ranges::find(AutoExecuteLateActions, zone) != AutoExecuteLateActions.end()) return;
    AutoExecuteLateActions.push_back(zone);
    if (bAutoExecuteActionsLate) return;
    if (const Ref<VX::GameManager> game = VX::GameManager::Instance()) game->RunCoroutine(AutoExecuteLateRoutine());
}

std::deque<Ref<advActionMB>>& advActionsManager::Queue(bool autoExecuteQueue) {
    return autoExecuteQueue ? AutoExecuteLateActions : ExecuteLateActions;
}

Routine advActionsManager::ExecuteLateRoutine() {
    // Must be a named local: it holds the lock across every wait until the routine ends.
    const QueueHold hold(this, /*autoExecuteQueue=*/false);
    co_await RunQueue(/*autoExecuteQueue=*/false);
}

Routine advActionsManager::AutoExecuteLateRoutine() {
    const QueueHold hold(this, /*autoExecuteQueue=*/true);
    if (bAutoExecuteAddWaitEnabled) co_await NextFrame();
    // Waiting for the end of the frame lets all the zones that react to the same event join the
    // queue before the first one runs.
    co_await EndOfFrame();
    co_await RunQueue(/*autoExecuteQueue=*/true);
}

// A zone whose run fails is logged and the queue goes on, so one bad zone never keeps the others waiting. Zones that
// keep queueing each other to run by themselves would never let the queue empty: a second run in one pass is refused.
Routine advActionsManager::RunQueue(bool autoExecuteQueue) {
    std::vector<Ref<advActionMB>> ran;
    while (!Queue(autoExecuteQueue).empty()) {
        while (LockActionsExecute()) co_await NextFrame();
        std::deque<Ref<advActionMB>>& queue = Queue(autoExecuteQueue);
        // Tested again because the queue may have been emptied while the routine waited for the
        // lock.
        if (queue.empty()) break;
        const Ref<advActionMB> zone = queue.front();
        // Taken off before it runs, so a zone that fails is not tried again and one that runs may
        // queue itself anew.
        queue.pop_front();
        if (!zone) continue;
        if (autoExecuteQueue) {
            // If A and B keep queueing each other, A runs, B runs, and A's second turn is refused,
            // which empties the queue.
            if (std::ranges::find(ran, zone) != ran.end()) {
                Log::Error("advActionsManager: " + zone->Owner().Name() + " runs by itself again in a loop",
                           zone.Get());
                continue;
            }
            ran.push_back(zone);
        }
        try {
            // Nothing waits between the lock test and this call, so the zone runs directly. The
            // lock is tested anew for the next zone, so an action that takes it holds up the rest.
            zone->_Execute();
        } catch (const std::exception& error) {
            Log::Error(std::string("advActionsManager: a queued zone failed: ") + error.what(), zone.Get());
        }
    }
}

// Checks once per frame. If the lock is already open, the callback comes without waiting a frame.
Routine advActionsManager::CheckActionsUnlock(UnlockActionsExecute callback) {
    while (LockActionsExecute()) co_await NextFrame();
    callback();
}

void advActionsManager::SetLockActionsExecute(bool locked) {
    // A plain flag, not a count: after two locks a single unlock clears it. It is stored before
    // the event so that handlers already see the new value, and the event is raised even if the
    // flag was clear before.
    _LockActionsExecute = locked;
    if (!locked) OnUnlockActionsExecute.Raise();
}

} // namespace Adv
