/*
 * Keeps the groups in the order they were added; the first whose item type matches serves both
 * Take and Free.
 */
#include "AdvEngine/VXEngine/ObjectsPool/PoolManager.h"

ENGINE_TYPE(VX::PoolManager, Engine::Component);

namespace VX {

void PoolManager::AddGroup(std::shared_ptr<ObjectsPoolGroup> group) {
    Groups.push_back(group);
    group->Init();
}

void PoolManager::RemoveGroup(const std::shared_ptr<ObjectsPoolGroup>& group) {
    const auto found = std::ranges::find(Groups, group);
    if (found != Groups.end()) Groups.erase(found);
    // Disposed even when the list did not hold it.
    group->Dispose();
}

std::shared_ptr<ObjectsPoolGroup> PoolManager::GroupOf(std::type_index kind) const {
    const auto found = std::ranges::find_if(Groups, [kind](const auto& group) { return group->ItemType() == kind; });
    return found == Groups.end() ? nullptr : *found;
}

} // namespace VX
