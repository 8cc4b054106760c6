#pragma once

#include "AdvEngine/VXEngine/SceneManager/RootObject.h"

namespace VX {

class SceneControllerBase;

/// One step of a change to the loaded scenes. Operations chain through mNext; a controller starts the next one when
/// the previous one has finished. Plain objects, held through shared_ptr.
class SceneOperationBase : public std::enable_shared_from_this<SceneOperationBase> {
public:
    using OnRunHandler = Callback<std::shared_ptr<SceneOperationBase>>;
    using OnFinishHandler = Callback<std::shared_ptr<SceneOperationBase>>;
    using OperationCompletingHandler = Callback<std::shared_ptr<SceneOperationBase>>;
    using OnOperationProgressHandler = Callback<std::shared_ptr<SceneOperationBase>>;
    /// Priority of the engine's background load of a built-in scene.
    enum class ThreadPriority : int32_t { Low = 0, BelowNormal = 1, Normal = 2, High = 4 };

    virtual ~SceneOperationBase() = default;

    Ref<SceneControllerBase> controller;
    std::string SceneName;
    /// Carried and reported; every load is additive.
    bool IsAdditive = true;
    ThreadPriority Priority = ThreadPriority::High;
    RootObject::SceneType SceneType = RootObject::SceneType::Any;
    /// From 0 to 1.
    float Progress = 0;
    /// Not used by the scene operations; simulated input reads it.
    std::shared_ptr<SceneOperationBase> mPrev;
    /// A kind number for other users of the contract; 0 for scene operations.
    int32_t mType = 0;

    /// Raised when it starts running, before its work is launched.
    Event<std::shared_ptr<SceneOperationBase>> OnRunEvent;
    /// Raised when it has finished.
    Event<std::shared_ptr<SceneOperationBase>> OnFinishEvent;
    /// Raised first when it finishes, while it still counts as running.
    Event<std::shared_ptr<SceneOperationBase>> OnCompletingEvent;
    /// Raised when it publishes new progress.
    Event<std::shared_ptr<SceneOperationBase>> OnProgressEvent;

    /// Starts it, if it can run.
    virtual void Run();
    /// Finishes it, if it is running.
    virtual void Finish();
    virtual std::string GetSceneName() const { return SceneName; }
    /// A hook for kinds that finish on a scene's name; the base ignores it.
    virtual void CheckFinish(std::string_view /*sceneName*/) {}
    /// Publishes the progress of the work under way.
    virtual void UpdateProgress() = 0;

    /// Neither running nor finished, and holds no pause lock.
    bool CanRun() const { return !bRunned && !bFinished && _paused.empty(); }
    bool CanFinish() const { return bRunned && !bFinished; }
    bool IsDone() const { return bFinished; }
    bool GetIsRunned() const { return bRunned; }
    bool IsFail() const { return bFailed; }
    int32_t GetOperationType() const { return mType; }

    const std::shared_ptr<SceneOperationBase>& mNext() const { return next_; }
    void SetmNext(std::shared_ptr<SceneOperationBase> next) { next_ = std::move(next); }
    void SetController(Ref<SceneControllerBase> owner) { controller = owner; }
    void SetAutoFinish(bool autoFinish) { bAutoFinish = autoFinish; }
    void InvokeProgress(std::shared_ptr<SceneOperationBase> operation) { OnProgressEvent.Raise(std::move(operation)); }

protected:
    virtual void InnerLaunchOperation() = 0;
    virtual void LogFailMessage();
    virtual void InnerFinish() = 0;
    /// For a failure found during Process: Run then logs and finishes.
    void Fail() { bFailed = true; }
    /// For a failure found later: logs and finishes at once.
    void FailAndFinish();
    std::shared_ptr<SceneOperationBase> Self() { return shared_from_this(); }

    bool bFailed = false;
    bool bRunned = false;
    bool bFinished = false;
    bool bAutoFinish = false;
    /// Pause locks, each once: it cannot run while any is held.
    std::vector<Ref<Engine::Object>> _paused;

private:
    std::shared_ptr<SceneOperationBase> next_;
};

} // namespace VX
