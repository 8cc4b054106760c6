/*
 * Ties a pointer to its target while it is enabled: enabling starts a routine that looks the
 * target up a frame later and hands it this pointer, and disabling lifts the touch limit.
 */
#include "AdvEngine/VXEngine/Tutorials/Tutorial_TargetPointer.h"

#include "AdvEngine/VXEngine/Tutorials/Tutorial_Target.h"
#include "Engine/Graphics/Camera.h"

ENGINE_TYPE(VX::Tutorial_TargetPointer, Engine::Component, id, MyCamera);

namespace VX {

void Tutorial_TargetPointer::OnEnable() { StartRoutine(InitRoutine()); }

void Tutorial_TargetPointer::OnDisable() {
    if (MyTarget && MyTarget->LimitTouchZone) MyTarget->SetLimitTouchZone(false);
}

Routine Tutorial_TargetPointer::InitRoutine() {
    // Targets made with the same stage register in the meantime.
    co_await NextFrame();
    MyTarget = Tutorial_Target::GetTarget(id);
    AdjustPointerForTarget(MyTarget);
}

void Tutorial_TargetPointer::AdjustPointerForTarget(Ref<Tutorial_Target> target) {
    // Both checks log before the return, so one run reports a missing target and a missing camera
    // together.
    if (!target) Log::Error(fmt::format("Tutorial_TargetPointer: target is not founded by id = {}", id), this);
    if (!MyCamera) Log::Error("Tutorial_TargetPointer: pointer camera is not seleted!", this);
    if (!target || !MyCamera) return;
    target->SetPointerToTarget(this, MyCamera);
    if (target->LimitTouchZone) target->SetLimitTouchZone(true);
}

} // namespace VX
