#pragma once

#include "AdvEngine/Game.h"
#include "Engine/Core/OrderedMap.h"

#include <deque>
#include <optional>

namespace Adv {

class advAction;
class advActionMB;
class advInventoryItem;

/// Lists every action of the game, by scene, and tells the game that actions ran.
class advActionsManager : public Engine::Asset {
public:
    using ActionExecuteHandler = Callback<Ref<advAction>>;
    using UnlockActionsExecute = Callback<>;

    /// Raised while an action executes.
    static inline StaticEvent<Ref<advAction>> OnActionExecute;
    /// Raised once an executed action has no effect left that holds it open.
    static inline StaticEvent<Ref<advAction>> OnActionExecuteFinish;
    /// Raised each time the execution lock is cleared.
    static inline StaticEvent<> OnUnlockActionsExecute;

    /// The manager named by the game's references, kept once found; none, with an error, when they name none.
    static Ref<advActionsManager> GetInstance();

    /// The index by scene name, built on first use.
    const OrderedMap<std::string, std::vector<Ref<advAction>>>& Actions();
    void RefreshActions();
    void AddActionToDictionary(Ref<advAction> action);
    Ref<advAction> GetAction(const std::string& sceneName, const std::string& actionName);
    /// The first action of that name in any scene.
    Ref<advAction> GetAction(const std::string& actionName);
    /// None when the scene has no actions.
    const std::vector<Ref<advAction>>* GetLocationActions(const std::string& sceneName);
    std::vector<std::string> GetAllLocations();

    /// The first zone of the action (same name and scene), skipping inactive ones unless asked to include them.
    static Ref<advActionMB> GetActionMB(Ref<advAction> action, bool bIncludeDisabled = false);
    /// Some important (or low-important) action not yet executed still needs the item.
    bool IsItemNeeded(Ref<advInventoryItem> item);
    /// Some live zone of that group can take the item now for an important (or low-important) action.
    bool IsItemCanUsedInCurrentScene(Ref<advInventoryItem> item, int32_t groupOfActions);

    /// Raises the executed event with the effect counter held for the dispatch, then the finish check.
    void ActionExecuted(Ref<advAction> action);
    void AddActionAnimation(Ref<advAction> action);
    void EndActionAnimation(Ref<advAction> action);
    void CheckActionAnimationFinished(Ref<advAction> action);

    bool LockActionsExecute() const { return _LockActionsExecute || LockActionsExecute_Editor; }
    /// Clearing raises OnUnlockActionsExecute, even when the lock was already clear.
    void SetLockActionsExecute(bool locked);
    /// Queues a zone to run once the execution lock is let go; gameplay stays locked until the queue is empty.
    void ExecuteLate(Ref<advActionMB> zone);
    /// Queues a zone that runs its action by itself, at the end of the frame and after the execution lock.
    void AutoAxecuteActionsLate(Ref<advActionMB> zone);
    /// Waits while the execution lock is held, then calls back once.
    Routine CheckActionsUnlock(UnlockActionsExecute callback);

    std::vector<Ref<advAction>> SerializedActions;
    bool LockActionsExecute_Editor = false;
    bool _LockActionsExecute = false;
    /// One more frame before the queued auto-runs start; the automatic play-through sets it.
    bool bAutoExecuteAddWaitEnabled = false;
    bool bAutoExecuteActionsLate = false;
    bool bExecuteLateCoroutineStarted = false;

private:
    void OnLoaded() override;
    Routine ExecuteLateRoutine();
    Routine AutoExecuteLateRoutine();
    /// Runs the zones of one queue in turn, each once the execution lock is let go.
    Routine RunQueue(bool autoExecuteQueue);
    std::deque<Ref<advActionMB>>& Queue(bool autoExecuteQueue);

    std::optional<OrderedMap<std::string, std::vector<Ref<advAction>>>> _actions;
    std::deque<Ref<advActionMB>> ExecuteLateActions;
    std::deque<Ref<advActionMB>> AutoExecuteLateActions;
};

} // namespace Adv
