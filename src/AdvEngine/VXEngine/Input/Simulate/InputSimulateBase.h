#pragma once

#include "AdvEngine/VXEngine/SceneManager/Operations/SceneOperationBase.h"

/// One queued simulated operation: a touch, a pointer move or a pointer placement, due at its time stamps on the
/// simulation clock.
class InputSimulateBase : public VX::SceneOperationBase {
public:
    enum class OperationType : int32_t {
        None = 0,
        SimpleTouch = 1,
        TouchBegin = 2,
        TouchMove = 3,
        TouchEnd = 4,
        CursorMove = 5,
        CursorSetPos = 6
    };

    InputSimulateBase(OperationType type, Engine::Vec3 start, Engine::Vec3 end, float duration, int touchId = 0);

    int iTouchId = 0;
    /// Seconds.
    float fTimeLenght = 0;
    /// Screen pixels.
    Engine::Vec3 vStartPos{0, 0, 0};
    Engine::Vec3 vEndPos{0, 0, 0};
    /// Clock seconds.
    float fEndTimeStamp = 0;
    float fStartTimeStamp = 0;

    OperationType Type() const { return static_cast<OperationType>(mType); }
    int GetTouchId() const { return iTouchId; }
    float GetStartTimeStamp() const { return fStartTimeStamp; }
    float GetEndTimeStamp() const { return fEndTimeStamp; }
    /// Sets both stamps from the base time: a pointer move starts at the base, anything else at its end.
    void Stamp(float baseTime);
    /// Due on the clock at `now`.
    bool IsDue(float now) const { return now >= fStartTimeStamp; }

    /// Runs it when due and the application has focus; marks it to finish at once when its end is due too.
    void Run() override;
    /// Then the finish handler, once.
    void Finish() override;
    void UpdateProgress() override {}

    /// Called once, when it has finished.
    Engine::Callback<std::shared_ptr<InputSimulateBase>> FinishHandler;

protected:
    void InnerLaunchOperation() override {}
    void InnerFinish() override {}
};
