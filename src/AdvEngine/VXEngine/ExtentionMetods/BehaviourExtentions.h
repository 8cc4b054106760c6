#pragma once

#include "AdvEngine/Game.h"

#include <vector>

namespace VX {

/// Waiting for several routines at once.
class BehaviourExtentions {
public:
    using _WaitForRoutinesCallback = Callback<>;

    /// Starts, on the component, a routine that runs every wait in parallel and ends when all have ended.
    static Routine WaitForRoutines(Component& component, std::vector<Wait> waits);
    /// The same routine, not started.
    static Routine _WaitForRoutines(Ref<Component> component, std::vector<Wait> waits);
    static Routine _WaitForSingleRoutine(Ref<Component> component, _WaitForRoutinesCallback done, Wait wait);
};

} // namespace VX
