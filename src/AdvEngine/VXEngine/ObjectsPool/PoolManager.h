#pragma once

#include "AdvEngine/VXEngine/ObjectsPool/ObjectsPool.h"
#include "AdvEngine/VXEngine/Singleton/SingletonMB.h"

namespace VX {

/// The object pools: a caller takes an object by id, and the first group whose items hand out that kind answers.
class PoolManager : public SingletonMB<PoolManager> {
public:
    std::vector<std::shared_ptr<ObjectsPoolGroup>> Groups;

    void AddGroup(std::shared_ptr<ObjectsPoolGroup> group);
    void RemoveGroup(const std::shared_ptr<ObjectsPoolGroup>& group);

    /// None when no group hands out T, or the first that does has nothing under the id.
    template <class T> Ref<T> Take(const std::string& id) {
        const std::shared_ptr<ObjectsPoolGroup> group = GroupOf(typeid(T));
        if (!group) return nullptr;
        const Ref<Object> taken = group->Take(id);
        if (taken && !taken.Is<T>()) throw std::bad_cast();
        return taken ? taken.As<T>() : nullptr;
    }
    template <class T> void Free(Ref<T> itemToFree) {
        if (const std::shared_ptr<ObjectsPoolGroup> group = GroupOf(typeid(T))) group->Free(itemToFree);
    }

private:
    std::shared_ptr<ObjectsPoolGroup> GroupOf(std::type_index kind) const;
};

} // namespace VX
