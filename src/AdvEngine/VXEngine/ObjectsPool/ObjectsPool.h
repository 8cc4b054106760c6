#pragma once

#include "AdvEngine/Game.h"

#include <map>
#include <set>
#include <typeindex>

namespace VX {

/// The objects of one kind of thing, and those of them that are free to hand out.
class ObjectsPoolItem {
public:
    virtual ~ObjectsPoolItem() = default;

    bool InitCompleted = false;
    std::vector<Ref<Object>> Pool;
    std::set<Ref<Object>> FreeObjectsPool;

    void Init();
    bool HasFree() const { return !FreeObjectsPool.empty(); }
    /// Answers at once: an object, or none.
    virtual Ref<Object> Take() = 0;
    virtual void Free(Ref<Object> toFree) = 0;
    void Dispose();

protected:
    virtual void InnerInit() = 0;
    virtual void InnerDispose() = 0;
};

/// An item that hands out objects of kind T.
template <class T> class AbstractObjectsPoolItem : public ObjectsPoolItem {
public:
    std::vector<Ref<T>> AllItems() const {
        std::vector<Ref<T>> items;
        for (const Ref<Object>& object : Pool) items.push_back(object.As<T>());
        return items;
    }
    Ref<T> TakeTypified() { return HasFree() ? GetFreeItem() : GetOverdraft(); }

    using ObjectsPoolItem::Free;
    virtual void Free(Ref<T> toFree) = 0;
    virtual Ref<T> GetFreeItem() = 0;
    /// What to hand out when nothing is free.
    virtual Ref<T> GetOverdraft() = 0;
};

/// Pool items by id, and a register of what they have handed out.
class ObjectsPoolGroup {
public:
    virtual ~ObjectsPoolGroup() = default;

    std::map<std::string, std::shared_ptr<ObjectsPoolItem>, std::less<>> ObjectItems;

    /// The kind of object that the group's items hand out.
    virtual std::type_index ItemType() const = 0;
    void Init();
    /// None when no item has the id, or it has nothing.
    Ref<Object> Take(const std::string& id);
    /// Throws std::out_of_range for an object the group did not hand out.
    void Free(Ref<Object> objToFree);
    void Dispose();

protected:
    virtual void InnerInit() = 0;
    virtual void InnerDispose() = 0;

private:
    std::map<Ref<Object>, std::string> _takenObjectsCache;
};

template <class T> class AbstractObjectsPoolGroup : public ObjectsPoolGroup {
public:
    std::type_index ItemType() const final { return typeid(T); }

    std::map<std::string, std::shared_ptr<AbstractObjectsPoolItem<T>>> Items() const {
        std::map<std::string, std::shared_ptr<AbstractObjectsPoolItem<T>>> items;
        for (const auto& [id, item] : ObjectItems) {
            items[id] = std::dynamic_pointer_cast<AbstractObjectsPoolItem<T>>(item);
        }
        return items;
    }
};

} // namespace VX
