#pragma once

#include "AdvEngine/Game.h"

#include <memory>
#include <string>
#include <vector>

namespace VX {

/// The global interface interaction lock: a count of lock calls held by named lockers, and an allow-list of objects
/// that stay usable. While the count is above 0 the interface takes no pointer, key or navigation input.
class InteractionLocker {
public:
    /// Who holds the lock: an engine object, or a plain object shared through a shared_ptr. Keeps its identity after
    /// the holder has gone, and keeps nothing alive.
    class Locker {
    public:
        Locker(std::nullptr_t) {}
        template <class T> Locker(Ref<T> object) : object_(object) {}
        template <std::derived_from<Object> T> Locker(T* object) : object_(object) {}
        template <class T>
            requires(!std::derived_from<T, Object>)
        Locker(const std::shared_ptr<T>& plain) : plain_(plain), plainType_(Types::NameOf(typeid(T))) {}

        bool operator==(const Locker& other) const;
        /// As the misuse messages name it; empty for none.
        std::string Text() const;

    private:
        Ref<Object> object_;
        std::weak_ptr<const void> plain_;
        std::string plainType_;
    };

    /// Raised after every call of SetGlobalInteraction with Enabled.
    static inline StaticEvent<bool> OnInteractionEnable;

    /// false locks for `locker`, true unlocks; `forced` first drops every locker and the count, and logs nothing.
    static void SetGlobalInteraction(bool isEnable, Locker locker, bool forced = false);
    /// The count is 0.
    static bool Enabled();
    static int EnableCounter();
    /// The locker holds a lock now: a forced lock since its own has dropped it.
    static bool IsLocking(const Locker& locker);

    /// While the list is not empty only the objects on it count as allowed.
    static void AllowObject(Ref<SceneObject> object, bool allow);
    static bool IsObjectAllowed(Ref<SceneObject> object);
};

} // namespace VX
