/*
 * Holds the timing and the finish of one queued operation. The controller stamps it when it
 * reaches the head of the queue and calls Run once it is due.
 */
#include "AdvEngine/VXEngine/Input/Simulate/InputSimulateBase.h"

#include "AdvEngine/VXEngine/Application/vxApplication.h"
#include "AdvEngine/VXEngine/Input/Simulate/InputSimulate.h"

InputSimulateBase::InputSimulateBase(OperationType type, Engine::Vec3 start, Engine::Vec3 end, float duration,
                                     int touchId)
    : iTouchId(touchId), fTimeLenght(duration), vStartPos(start), vEndPos(end) {
    mType = static_cast<int32_t>(type);
}

void InputSimulateBase::Stamp(float baseTime) {
    // With a base of 10 and a length of 2, a pointer move runs from 10 to 12, while a touch has
    // both stamps at 12.
    fStartTimeStamp = Type() == OperationType::CursorMove ? baseTime : baseTime + fTimeLenght;
    fEndTimeStamp = baseTime + fTimeLenght;
}

void InputSimulateBase::Run() {
    if (!controller) {
        Engine::Log::Error("InputSimulateBase controller null");
        return;
    }
    if (!CanRun() || !VX::vxApplication::IsFocus()) return;
    const float now = InputSimulate::GetSimulationTime();
    if (!IsDue(now)) return;
    // Covers a move of zero length or one that is run too late to animate.
    if (now >= fEndTimeStamp) SetAutoFinish(true);
    SceneOperationBase::Run();
}

void InputSimulateBase::Finish() {
    if (!CanFinish()) return;
    SceneOperationBase::Finish();
    // Taken out before the call, so that a nested Finish cannot call it a second time.
    const Engine::Callback<std::shared_ptr<InputSimulateBase>> handler = std::exchange(FinishHandler, nullptr);
    if (!handler) return;
    const std::shared_ptr<InputSimulateBase> self = std::static_pointer_cast<InputSimulateBase>(Self());
    Engine::Guard({}, [&] { handler(self); });
}
