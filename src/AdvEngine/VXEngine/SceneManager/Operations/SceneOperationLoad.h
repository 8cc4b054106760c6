#pragma once

#include "AdvEngine/VXEngine/SceneManager/Operations/SceneOperation.h"

namespace Engine {
class SceneRequest;
}

namespace VX {

/// Loads a built-in scene additively. A load that fails logs, marks itself failed and finishes.
class SceneOperationLoad : public SceneOperation {
public:
    explicit SceneOperationLoad(bool sync) : _sync(sync) {}

    void UpdateProgress() override;

private:
    void Process() override;
    void InnerFinish() override;
    std::string_view KindName() const override { return "SceneOperationLoad"; }
    void OnComplete();

    std::shared_ptr<Engine::SceneRequest> _asyncOperation;
    bool _sync;
};

} // namespace VX
