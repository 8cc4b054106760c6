/*
 * Runs the life cycle shared by the pools and keeps, per group, a register from each object handed
 * out to the id it came from. Free finds the item again through that register, so an object must
 * come back to the group that lent it.
 */
#include "AdvEngine/VXEngine/ObjectsPool/ObjectsPool.h"

#include <stdexcept>

namespace VX {

void ObjectsPoolItem::Init() {
    InnerInit();
    InitCompleted = true;
}

void ObjectsPoolItem::Dispose() {
    InnerDispose();
    InitCompleted = false;
    Pool.clear();
    FreeObjectsPool.clear();
}

void ObjectsPoolGroup::Init() { InnerInit(); }

Ref<Object> ObjectsPoolGroup::Take(const std::string& id) {
    const auto item = ObjectItems.find(id);
    if (item == ObjectItems.end()) return nullptr;
    const Ref<Object> taken = item->second->Take();
    // A shared object handed out again keeps one record.
    if (taken) _takenObjectsCache[taken] = id;
    return taken;
}

void ObjectsPoolGroup::Free(Ref<Object> objToFree) {
    const auto taken = _takenObjectsCache.find(objToFree);
    if (taken == _takenObjectsCache.end()) {
        throw std::out_of_range("Item has't been taken in current pool.\r\n"
                                "Or you are trying to free item after it's group was disposed.");
    }
    // Copied because the erase below destroys the record that holds the string.
    const std::string id = taken->second;
    _takenObjectsCache.erase(taken);
    if (const auto item = ObjectItems.find(id); item != ObjectItems.end()) item->second->Free(objToFree);
}

void ObjectsPoolGroup::Dispose() {
    // The subclass hook runs first, while ObjectItems is still filled.
    InnerDispose();
    for (const auto& [id, item] : ObjectItems) item->Dispose();
    ObjectItems.clear();
    _takenObjectsCache.clear();
}

} // namespace VX
