#pragma once

#include "AdvEngine/Game.h"

#include <vector>

namespace VX {

/// The global interface interaction lock: a count of lock calls held by named lockers, and an allow-list of objects
/// that stay usable. While the count is above 0 the interface takes no pointer, key or navigation input.
class InteractionLocker {
public:
    /// Raised after every call of SetGlobalInteraction with Enabled.
    static inline StaticEvent<bool> OnInteractionEnable;

    /// false locks for `locker`, true unlocks; `forced` first drops every locker and the count, and logs nothing.
    static void SetGlobalInteraction(bool isEnable, Ref<Object> locker, bool forced = false);
    /// The count is 0.
    static bool Enabled();
    static int EnableCounter();

    /// While the list is not empty only the objects on it count as allowed.
    static void AllowObject(Ref<SceneObject> object, bool allow);
    static bool IsObjectAllowed(Ref<SceneObject> object);
};

} // namespace VX
