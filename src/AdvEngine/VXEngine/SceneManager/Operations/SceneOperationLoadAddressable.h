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
    /// The keyed assets load in the background only, so `sync` changes nothing.
    explicit SceneOperationLoadAddressable(bool /*sync*/) {}

    void UpdateProgress() override;

private:
    void Process() override;
    void InnerFinish() override;
    std::string_view KindName() const override { return "SceneOperationLoadAddressable"; }
    void OnComplete();

    std::shared_ptr<Engine::KeyedSceneLoad> _operation;
    bool _started = false;
};

} // namespace VX
