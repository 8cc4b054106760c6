#include "AdvEngine/VXEngine/Input/Simulate/InputSimulateController.h"

#include "AdvEngine/VXEngine/Application/vxApplication.h"
#include "AdvEngine/VXEngine/Input/Simulate/InputSimulate.h"
#include "AdvEngine/VXEngine/Input/Simulate/InputSimulateBase.h"
#include "AdvEngine/VXEngine/Input/vxInputManager.h"

#include <glm/common.hpp>

ENGINE_TYPE(InputSimulateController, VX::SceneControllerBase, fTimer);

using namespace Engine;

namespace {

void PlacePointer(Vec3 position) {
    if (const Ref<VX::vxInputManager> input = VX::vxInputManager::Instance())
        input->SetMousePosition(Vec3(Vec2(position), 0));
}

} // namespace

void InputSimulateController::OnCreate() {
    InputSimulate::OnStateChanged.Add(this, &InputSimulateController::HandleStateChanged);
    InputSimulate::OnCursorMove.Add(this, &InputSimulateController::HandleCursorMove);
}

void InputSimulateController::OnDestroy() {
    InputSimulate::OnStateChanged.Remove(this, &InputSimulateController::HandleStateChanged);
    InputSimulate::OnCursorMove.Remove(this, &InputSimulateController::HandleCursorMove);
}

void InputSimulateController::RunOperation(std::shared_ptr<VX::SceneOperationBase> operation) {
    auto simulated = std::dynamic_pointer_cast<InputSimulateBase>(operation);
    if (!simulated) return;
    if (pending_.empty()) simulated->Stamp(fTimer);
    pending_.push_back(std::move(simulated));
    if (runnerStarted_) return;
    runnerStarted_ = true;
    StartRoutine(RunDueAtEndOfFrames());
}

// Finished operations start no follow-up: the queue decides what runs next.
void InputSimulateController::HandleOnCompletingEvent(std::shared_ptr<VX::SceneOperationBase> operation) {
    operation->OnCompletingEvent.Remove(this, &InputSimulateController::HandleOnCompletingEvent);
}

// One pass at the end of every frame while anything is pending, so that an operation waits for its time however many
// frames that takes, and a zero-delay one runs at the end of the frame in which it was queued.
Routine InputSimulateController::RunDueAtEndOfFrames() {
    while (!pending_.empty()) {
        co_await EndOfFrame();
        RunDue();
    }
    runnerStarted_ = false;
}

void InputSimulateController::RunDue() {
    // A finish handler may stop the simulation, and with it this controller.
    while (!pending_.empty() && IsActiveAndEnabled()) {
        const std::shared_ptr<InputSimulateBase> head = pending_.front();
        if (head->IsDone()) {
            pending_.pop_front();
            // The next one's delay counts from now, when this one has ended.
            if (!pending_.empty()) pending_.front()->Stamp(fTimer);
            continue;
        }
        // A pointer move being animated, or the application away: try again next frame.
        if (head->GetIsRunned() || !VX::vxApplication::IsFocus() || !head->IsDue(fTimer)) return;
        head->Run();
        if (!head->IsDone()) return;
    }
}

void InputSimulateController::OnFrame() {
    if (!VX::vxApplication::IsFocus()) return;
    const float step = Time::UnscaledDelta();
    fTimer += step;
    if (!SimulationCursorMove) return;
    const float duration = SimulationCursorMove->fTimeLenght;
    simulateMoveTimer = duration > 0 ? simulateMoveTimer + step / duration : 1;
    const float progress = glm::clamp(simulateMoveTimer, 0.0f, 1.0f);
    PlacePointer(SimulationCursorMove->vStartPos +
                 (SimulationCursorMove->vEndPos - SimulationCursorMove->vStartPos) * progress);
    if (simulateMoveTimer >= 1) FinishCursorMove();
}

void InputSimulateController::HandleCursorMove(std::shared_ptr<InputSimulateBase> operation) {
    if (SimulationCursorMove) FinishCursorMove();
    SimulationCursorMove = std::move(operation);
    simulateMoveTimer = 0;
}

void InputSimulateController::FinishCursorMove() {
    const std::shared_ptr<InputSimulateBase> move = std::exchange(SimulationCursorMove, nullptr);
    if (!move) return;
    PlacePointer(move->vEndPos);
    move->Finish();
}

void InputSimulateController::HandleStateChanged(bool isStoped) {
    if (!isStoped || !SimulationCursorMove) return;
    PlacePointer(SimulationCursorMove->vEndPos);
    SimulationCursorMove = nullptr;
}
