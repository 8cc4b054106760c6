#pragma once

#include "AdvEngine/Game.h"

#include <variant>

namespace VX {
class vxEffect;
}

namespace Adv {

/// What a panel or a strip still has in flight (effects, flying copies, completions to call). When its owner is
/// disabled before they end, the owner drains the list: effects and objects vanish at once and completions are still
/// called, so whoever waits on them goes on.
class DestroyListCoroutine {
public:
    using Entry = std::variant<Ref<VX::vxEffect>, Ref<SceneObject>, Callback<>>;

    /// The same entry may be added twice.
    void AddObject(Entry entry);
    /// Removes the first equal entry; false when there is none.
    bool RemoveFromListCoroutine(const Entry& entry);
    /// Forgets everything without acting.
    void Reset() { mDestroyListCoroutine.clear(); }
    /// Destroys or calls every entry, those added meanwhile included, until the list is empty.
    void CheckCoroutinesOnDisable();
    size_t Count() const { return mDestroyListCoroutine.size(); }

private:
    std::vector<Entry> mDestroyListCoroutine;
};

} // namespace Adv
