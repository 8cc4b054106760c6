#pragma once

#include "AdvEngine/Game.h"

namespace Engine {
class SceneRequest;
class KeyedSceneLoad;
} // namespace Engine

namespace VX {

/// Wraps a pending scene load behind one face, for callers that hold loads of either kind.
class SceneOperationHandler {
public:
    virtual ~SceneOperationHandler() = default;

    virtual int32_t Priority() const { return priority_; }
    virtual void SetPriority(int32_t priority) { priority_ = priority; }
    virtual float Progress() const { return progress_; }
    virtual void AllowSceneActivation() {}
    virtual bool IsReadyToLoad() const { return true; }

protected:
    int32_t priority_ = 0;
    float progress_ = 0;
};

/// A built-in scene's load.
class SceneOperationHandler_Local : public SceneOperationHandler {
public:
    explicit SceneOperationHandler_Local(std::shared_ptr<Engine::SceneRequest> op) : _op(std::move(op)) {}

    int32_t Priority() const override;
    void SetPriority(int32_t priority) override;
    float Progress() const override;
    void AllowSceneActivation() override;
    bool IsReadyToLoad() const override;

private:
    std::shared_ptr<Engine::SceneRequest> _op;
};

/// A content-pack scene's load; keyed loads activate their scene as soon as it is there.
class SceneOperationHandler_Addressable : public SceneOperationHandler {
public:
    explicit SceneOperationHandler_Addressable(std::shared_ptr<Engine::KeyedSceneLoad> op) : _op(std::move(op)) {}

    float Progress() const override;
    bool IsReadyToLoad() const override;

private:
    std::shared_ptr<Engine::KeyedSceneLoad> _op;
};

} // namespace VX
