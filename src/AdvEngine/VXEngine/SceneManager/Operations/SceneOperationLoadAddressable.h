#pragma once

#include "AdvEngine/VXEngine/SceneManager/Operations/SceneOperation.h"

namespace Engine {
class KeyedSceneLoad;
}

namespace VX {

/// Loads a scene of a content pack through the keyed assets. A load that fails logs, marks itself failed and
/// finishes.
class SceneOperationLoadAddressable : public SceneOperation {
public:
    explicit SceneOperationLoadAddressable(bool sync) : _sync(sync) {}

    void UpdateProgress() override;

private:
    void Process() override;
    void InnerFinish() override;
    std::string_view KindName() const override { return "SceneOperationLoadAddressable"; }
    void OnComplete();

    std::shared_ptr<Engine::KeyedSceneLoad> _operation;
    bool _started = false;
    /// Carried; the keyed assets always load in the background.
    bool _sync;
};

} // namespace VX
