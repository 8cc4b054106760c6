/*
 * Holds pending entries in the order they were added and finishes them one by one when the list is
 * drained: effects and objects are destroyed, callbacks are called. An entry leaves the list
 * before it is acted on, so code that removed an entry successfully knows the drain will not
 * finish that one as well.
 */
#include "AdvEngine/AdventureEngine/Inventory/DestroyListCoroutine.h"

#include "AdvEngine/VXEngine/Effects/vxEffect.h"

namespace Adv {

namespace {

bool IsEmpty(const DestroyListCoroutine::Entry& entry) {
    return std::visit([](const auto& value) { return !static_cast<bool>(value); }, entry);
}

void Settle(const DestroyListCoroutine::Entry& entry) {
    if (const auto* effect = std::get_if<Ref<vxEffect>>(&entry)) {
        DestroyNow(&(*effect)->Owner());
    } else if (const auto* object = std::get_if<Ref<SceneObject>>(&entry)) {
        DestroyNow(*object);
    } else if (const auto* callback = std::get_if<Callback<>>(&entry)) {
        (*callback)();
    }
}

} // namespace

void DestroyListCoroutine::AddObject(Entry entry) { mDestroyListCoroutine.push_back(std::move(entry)); }

bool DestroyListCoroutine::RemoveFromListCoroutine(const Entry& entry) {
    if (IsEmpty(entry)) return false;
    const auto found = std::ranges::find(mDestroyListCoroutine, entry);
    if (found == mDestroyListCoroutine.end()) return false;
    mDestroyListCoroutine.erase(found);
    return true;
}

void DestroyListCoroutine::CheckCoroutinesOnDisable() {
    while (!mDestroyListCoroutine.empty()) {
        // Copied and erased before it is settled, because a callback may add or remove entries and
        // so move the vector's contents.
        const Entry entry = mDestroyListCoroutine.front();
        mDestroyListCoroutine.erase(mDestroyListCoroutine.begin());
        if (!IsEmpty(entry)) Settle(entry);
    }
}

} // namespace Adv
