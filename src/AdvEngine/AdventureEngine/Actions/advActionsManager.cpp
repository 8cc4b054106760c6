#include "AdvEngine/AdventureEngine/Actions/advActionsManager.h"

#include "AdvEngine/AdventureEngine/Actions/AdvGame.h"
#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionMB.h"
#include "AdvEngine/VXEngine/Application/GameManager.h"

ENGINE_TYPE(Adv::advActionsManager, Engine::Asset, SerializedActions, LockActionsExecute_Editor);

namespace Adv {

Ref<advActionsManager> advActionsManager::GetInstance() {
    const Ref<References> references = AdvGame::GetReferences();
    const Ref<advActionsManager> manager = references ? references->actionsManager() : nullptr;
    if (!manager) Log::Error("Не задан advActions Manager", references.Get());
    return manager;
}

void advActionsManager::OnLoaded() { _actions.reset(); }

const OrderedMap<std::string, std::vector<Ref<advAction>>>& advActionsManager::Actions() {
    if (!_actions) RefreshActions();
    return *_actions;
}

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

Ref<advAction> advActionsManager::GetAction(const std::string& actionName) {
    for (const auto& [scene, actions] : Actions()) {
        if (const Ref<advAction> action = GetAction(scene, actionName)) return action;
    }
    return nullptr;
}

const std::vector<Ref<advAction>>* advActionsManager::GetLocationActions(const std::string& sceneName) {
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
        if (bound->ActionName() == action->ActionName() && bound->SceneName() == action->SceneName()) return zone;
    }
    return nullptr;
}

void advActionsManager::ActionExecuted(Ref<advAction> action) {
    AddActionAnimation(action);
    OnActionExecute.Raise(action);
    --action->AnimationCount;
    CheckActionAnimationFinished(action);
}

void advActionsManager::AddActionAnimation(Ref<advAction> action) { ++action->AnimationCount; }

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
    ExecuteLateActions.push_back(zone);
    if (bExecuteLateCoroutineStarted) return;
    if (const Ref<VX::GameManager> game = VX::GameManager::Instance()) game->RunCoroutine(ExecuteLateRoutine());
}

Routine advActionsManager::ExecuteLateRoutine() {
    const Ref<VX::GameManager> game = VX::GameManager::Instance();
    const Ref<SceneObject> holder = &game->Owner();
    bExecuteLateCoroutineStarted = true;
    game->SetGameplayLocked(true, holder, /*bHideCursor=*/true);
    while (!ExecuteLateActions.empty()) {
        while (LockActionsExecute()) co_await NextFrame();
        const Ref<advActionMB> zone = ExecuteLateActions.front();
        ExecuteLateActions.pop_front();
        if (zone) zone->_Execute();
    }
    if (game) game->SetGameplayLocked(false, holder, /*bHideCursor=*/true);
    bExecuteLateCoroutineStarted = false;
}

void advActionsManager::SetLockActionsExecute(bool locked) {
    _LockActionsExecute = locked;
    if (!locked) OnUnlockActionsExecute.Raise();
}

} // namespace Adv
