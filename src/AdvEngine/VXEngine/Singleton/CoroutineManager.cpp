/*
 * Steps routines for other components by wrapping each in BaseCoroutine, which this host runs. An
 * entry stays in mAllCoroutines until its routine ends, its owner is gone, or StopClassCoroutines
 * removes it.
 */
#include "AdvEngine/VXEngine/Singleton/CoroutineManager.h"

ENGINE_TYPE(VX::CoroutineManager, Engine::Component);

namespace VX {

void CoroutineManager::AddCoroutine(Ref<Component> root, Routine routine) {
    const auto entry = std::make_shared<CoroutineStuct>();
    mAllCoroutines.push_back(entry);
    entry->SetComponent(root);
    // The wrapper's first step may already finish and forget the entry, so it is stored before starting.
    const Routine wrapper = BaseCoroutine(root, std::move(routine), entry);
    entry->SetCoroutine(wrapper);
    StartRoutine(wrapper);
}

void CoroutineManager::StopClassCoroutines(Ref<Component> comp) {
    if (!comp) return;
    // Goes backwards so that erasing an entry does not shift those still to be visited.
    for (size_t index = mAllCoroutines.size(); index-- > 0;) {
        const std::shared_ptr<CoroutineStuct> entry = mAllCoroutines[index];
        if (entry->GetCoroutine().IsDone() || entry->GetComponent() != comp) continue;
        mAllCoroutines.erase(mAllCoroutines.begin() + static_cast<std::ptrdiff_t>(index));
        // The local shared_ptr keeps the entry alive after it has left the list.
        entry->GetCoroutine().Stop();
    }
}

Routine CoroutineManager::BaseCoroutine(Ref<Component> owner, Routine routine, std::shared_ptr<CoroutineStuct> cor) {
    bool hold = false;
    while (true) {
        if (!hold && (!owner || !routine.Step())) {
            Forget(cor);
            co_return;
        }
        // Evaluated after the step, so the first step runs even for an inactive owner. The pass
        // that finds the owner active again only lifts the hold; stepping resumes a frame later. A
        // destroyed owner lifts it too, and the next pass forgets the entry.
        hold = owner && !owner->Owner().IsActiveInHierarchy();
        co_await NextFrame();
    }
}

void CoroutineManager::Forget(const std::shared_ptr<CoroutineStuct>& cor) { std::erase(mAllCoroutines, cor); }

} // namespace VX
