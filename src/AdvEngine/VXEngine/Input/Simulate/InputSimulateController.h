#pragma once

#include "AdvEngine/VXEngine/SceneManager/Operations/SceneControllerBase.h"

#include <deque>
#include <memory>

class InputSimulateBase;

/// Exists while a simulation runs: keeps the simulation clock, runs the queued operations in order, each when its
/// time has come, and animates pointer moves.
class InputSimulateController : public VX::SceneControllerBase {
public:
    /// The simulation clock, in seconds of unscaled time while the application has focus.
    float fTimer = 0;
    /// The pointer move being animated, or none.
    std::shared_ptr<InputSimulateBase> SimulationCursorMove;
    /// Its progress, 0 to 1.
    float simulateMoveTimer = 0;

    /// Queues the operation. Its delay counts from the end of the one before it, or from now when none is pending.
    void RunOperation(std::shared_ptr<VX::SceneOperationBase> operation) override;
    void HandleOnCompletingEvent(std::shared_ptr<VX::SceneOperationBase> operation) override;

    /// Operations not yet finished, in order.
    const std::deque<std::shared_ptr<InputSimulateBase>>& Pending() const { return pending_; }

private:
    void OnCreate() override;
    void OnDestroy() override;
    // Simulated input needs no scene of its own.
    void OnFirstFrame() override {}
    void OnFrame() override;
    Engine::Routine RunDueAtEndOfFrames();
    /// Runs every operation at the head of the queue that is due; stops at the first that is not.
    void RunDue();
    void HandleStateChanged(bool isStoped);
    void HandleCursorMove(std::shared_ptr<InputSimulateBase> operation);
    void FinishCursorMove();

    std::deque<std::shared_ptr<InputSimulateBase>> pending_;
    bool runnerStarted_ = false;
};
