/*
 * Moves an operation from idle through running to finished, raising its events on the way.
 */
#include "AdvEngine/VXEngine/SceneManager/Operations/SceneOperationBase.h"

namespace VX {

void SceneOperationBase::Run() {
    if (!CanRun()) return;
    const std::shared_ptr<SceneOperationBase> self = Self();
    bRunned = true;
    bFinished = false;
    OnRunEvent.Raise(self);
    InnerLaunchOperation();
    if (bFailed && !bFinished) LogFailMessage();
    // Work that already finished during the launch passes here unharmed, because Finish checks
    // CanFinish.
    if (bAutoFinish || bFailed) Finish();
}

void SceneOperationBase::Finish() {
    if (!CanFinish()) return;
    const std::shared_ptr<SceneOperationBase> self = Self();
    // Handlers here still see it running; those of OnFinishEvent see it done, and InnerFinish
    // comes after both.
    OnCompletingEvent.Raise(self);
    bRunned = false;
    bFinished = true;
    OnFinishEvent.Raise(self);
    InnerFinish();
}

void SceneOperationBase::FailAndFinish() {
    bFailed = true;
    if (!CanFinish()) return;
    LogFailMessage();
    Finish();
}

void SceneOperationBase::LogFailMessage() { Log::Error("Fail run operationBase"); }

} // namespace VX
