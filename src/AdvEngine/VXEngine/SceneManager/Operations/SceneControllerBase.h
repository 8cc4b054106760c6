#pragma once

#include "AdvEngine/Game.h"

namespace VX {

class SceneOperationBase;

/// Runs operations at the end of the frame in which they were handed over, and starts each operation's successor
/// once it has finished.
class SceneControllerBase : public Engine::Component {
public:
    /// Attaches the operation and schedules its run. A missing one is ignored.
    void AddOperation(std::shared_ptr<SceneOperationBase> operation);
    /// Schedules the run at the end of this frame.
    virtual void RunOperation(std::shared_ptr<SceneOperationBase> operation);
    void Run(std::shared_ptr<SceneOperationBase> operation) { RunOperation(std::move(operation)); }

    /// Operations that head a chain because the one before them has finished.
    const std::vector<std::shared_ptr<SceneOperationBase>>& GetFirst() const { return mFirstOperation; }
    void SetFirst(std::shared_ptr<SceneOperationBase> operation);

    virtual void HandleOnCompletingEvent(std::shared_ptr<SceneOperationBase> operation);
    void HandleOnFinishHandler(std::shared_ptr<SceneOperationBase> operation);

private:
    void OnFirstFrame() override;
    Routine RunAtEndOfFrame(std::shared_ptr<SceneOperationBase> operation);

    std::vector<std::shared_ptr<SceneOperationBase>> mFirstOperation;
};

/// The controller of the scene framework, on the game scenes manager's object.
class SceneController : public SceneControllerBase {};

} // namespace VX
