/*
 * Drives chains of scene operations. An added operation is attached, watched and run at the end of
 * the frame; when it finishes, its successor goes the same way. The controller follows an
 * operation through two events in turn, first OnCompletingEvent and then OnFinishEvent.
 */
#include "AdvEngine/VXEngine/SceneManager/Operations/SceneControllerBase.h"

#include "AdvEngine/VXEngine/SceneManager/Operations/SceneOperation.h"
#include "Engine/Core/Lists.h"

ENGINE_TYPE(VX::SceneControllerBase, Engine::Component);
ENGINE_TYPE(VX::SceneController, VX::SceneControllerBase);

namespace VX {

void SceneControllerBase::OnFirstFrame() { Scenes::CreateEmpty(std::string(SceneOperation::_specialSceneName)); }

void SceneControllerBase::AddOperation(std::shared_ptr<SceneOperationBase> operation) {
    if (!operation) return;
    operation->SetController(this);
    // Subscribed before the run is scheduled, because an operation may finish inside its own Run.
    operation->OnCompletingEvent.Add(this, &SceneControllerBase::HandleOnCompletingEvent);
    RunOperation(std::move(operation));
}

void SceneControllerBase::RunOperation(std::shared_ptr<SceneOperationBase> operation) {
    if (operation) StartRoutine(RunAtEndOfFrame(std::move(operation)));
}

Routine SceneControllerBase::RunAtEndOfFrame(std::shared_ptr<SceneOperationBase> operation) {
    // The routine holds the operation by shared_ptr across the wait. Run checks CanRun afterwards,
    // so one paused in the meantime does not start.
    co_await EndOfFrame();
    operation->Run();
}

void SceneControllerBase::SetFirst(std::shared_ptr<SceneOperationBase> operation) {
    if (operation) Lists::AddOnce(mFirstOperation, operation);
}

void SceneControllerBase::HandleOnCompletingEvent(std::shared_ptr<SceneOperationBase> operation) {
    operation->OnCompletingEvent.Remove(this, &SceneControllerBase::HandleOnCompletingEvent);
    // Finish raises OnFinishEvent right after this event, so the handler added here is reached
    // within the same call.
    operation->OnFinishEvent.Add(this, &SceneControllerBase::HandleOnFinishHandler);
}

void SceneControllerBase::HandleOnFinishHandler(std::shared_ptr<SceneOperationBase> operation) {
    operation->OnFinishEvent.Remove(this, &SceneControllerBase::HandleOnFinishHandler);
    Lists::RemoveFirst(mFirstOperation, operation);
    // A copy, so the successor outlives the SetmNext(nullptr) below. At the end of a chain it is
    // null, which both calls ignore.
    const std::shared_ptr<SceneOperationBase> next = operation->mNext();
    AddOperation(next);
    SetFirst(next);
    operation->SetmNext(nullptr);
}

} // namespace VX
