/*
 * Registers button targets on creation, drops them on destruction and finds one by id, the first
 * created winning.
 */
#include "AdvEngine/VXEngine/Tutorials/Tutorial_TargetButton.h"

ENGINE_TYPE(VX::Tutorial_TargetButton, Engine::Component, id, LimitTouchZone);
ENGINE_TYPE(VX::Tutorial_TargetButtonPointer, Engine::Component, id);

namespace VX {

Ref<Tutorial_TargetButton> Tutorial_TargetButton::GetTarget(int32_t id) {
    for (const Ref<Tutorial_TargetButton>& target : *targets)
        if (target && target->id == id) return target;
    return nullptr;
}

void Tutorial_TargetButton::OnCreate() { targets->push_back(this); }

void Tutorial_TargetButton::OnDestroy() { std::erase(*targets, Ref<Tutorial_TargetButton>(this)); }

Routine Tutorial_TargetButtonPointer::InitRoutine() {
    // Targets created in the same frame can register before the look-up; MyTarget is null when no
    // id matches.
    co_await NextFrame();
    MyTarget = Tutorial_TargetButton::GetTarget(id);
}

} // namespace VX
