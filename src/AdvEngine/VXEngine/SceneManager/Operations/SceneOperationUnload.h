#pragma once

#include "AdvEngine/VXEngine/SceneManager/Operations/SceneOperation.h"

namespace Engine {
class SceneRequest;
}

namespace VX {

/// Destroys a scene's root and unloads its scene. Pause locks hold it back; removing the last one starts it.
class SceneOperationUnload : public SceneOperation {
public:
    explicit SceneOperationUnload(Ref<RootObject> sceneRootObject) : _sceneRootObject(sceneRootObject) {}

    void Proceed(Ref<Engine::Object> lock) override;
    void UpdateProgress() override;
    Ref<RootObject> SceneRoot() const { return _sceneRootObject; }

private:
    void Process() override;
    void InnerFinish() override;
    std::string_view KindName() const override { return "SceneOperationUnload"; }
    void CallUnload();
    void OnComplete();
    /// After an unload, when the keep-alive scene is active: makes the last fitting scene active instead.
    void ActivateCurrentScene();

    Ref<RootObject> _sceneRootObject;
    std::shared_ptr<Engine::SceneRequest> _asyncOperationNonAddressable;
    std::shared_ptr<Engine::SceneRequest> _operationAddressable;
    /// The unload could not be started.
    bool _skip = false;
    bool _started = false;
};

} // namespace VX
