/*
 * Runs several waits in parallel by giving each its own routine on the component and counting a
 * shared number down as they end.
 */
#include "AdvEngine/VXEngine/ExtentionMetods/BehaviourExtentions.h"

#include <memory>

namespace VX {

Routine BehaviourExtentions::WaitForRoutines(Component& component, std::vector<Wait> waits) {
    return component.StartRoutine(_WaitForRoutines(&component, std::move(waits)));
}

Routine BehaviourExtentions::_WaitForRoutines(Ref<Component> component, std::vector<Wait> waits) {
    // The count is shared with the callbacks of the single waits, so it must not live in this
    // routine alone.
    const auto left = std::make_shared<int>(0);
    for (Wait& wait : waits) {
        // Counted before the start, so a wait that ends at once brings the count back rather than
        // below zero.
        ++*left;
        component->StartRoutine(_WaitForSingleRoutine(component, Callback<>(left, [left] { --*left; }), wait));
    }
    if (*left > 0) co_await Until([left] { return *left <= 0; });
}

Routine BehaviourExtentions::_WaitForSingleRoutine(Ref<Component> /*component*/, _WaitForRoutinesCallback done,
                                                   Wait wait) {
    co_await wait;
    done();
}

} // namespace VX
