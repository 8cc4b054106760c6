/*
 * Holds the registry that lists enter through AddToList and leave through EndList, and answers
 * from it whether gameplay is blocked. OnCreate tags the owner so that Find can reach it, then
 * takes or adds the run-time list.
 */
#include "AdvEngine/ActionListCore/ActionListManager.h"

#include "AdvEngine/ActionListCore/RuntimeActionList.h"

ENGINE_TYPE(Adv::ActionListManager, Engine::Component, showActiveActionLists);

namespace Adv {

Ref<ActionListManager> ActionListManager::Find() {
    const Ref<SceneObject> engine = Scenes::FindWithTag(GameEngineTag);
    return engine ? engine->GetComponent<ActionListManager>() : nullptr;
}

void ActionListManager::OnCreate() {
    activeLists.clear();
    // Tagged before the run-time list is made, so that the list finds this manager.
    Owner().SetTag(GameEngineTag);
    runtimeActionList = Owner().GetComponent<RuntimeActionList>();
    if (!runtimeActionList) runtimeActionList = Owner().AddComponent<RuntimeActionList>();
}

void ActionListManager::InnerDestroy() {
    activeLists.clear();
    runtimeActionList = nullptr;
}

void ActionListManager::AddToList(Ref<ActionList> list) {
    // A list whose scene has gone is running no more.
    std::erase_if(activeLists, [](const Ref<ActionList>& active) { return !active; });
    if (!IsListRunning(list)) activeLists.push_back(list);
}

void ActionListManager::EndList(Ref<ActionList> list) {
    // A list that is not registered may be passed too: nothing is erased, but it is still reset,
    // so a caller can use this to stop a list before a new start.
    std::erase(activeLists, list);
    if (list) list->Reset();
}

bool ActionListManager::IsListRunning(Ref<ActionList> list) const {
    return std::ranges::find(activeLists, list) != activeLists.end();
}

bool ActionListManager::IsGameplayBlocked() const {
    // The run-time list blocks gameplay whatever its actionListType says.
    if (runtimeActionList && runtimeActionList->IsRunning()) return true;
    return std::ranges::any_of(activeLists, [](const Ref<ActionList>& list) {
        return list && list->actionListType == ActionListType::PauseGameplay;
    });
}

} // namespace Adv
