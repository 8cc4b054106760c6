#pragma once

#include "AdvEngine/VXEngine/SceneManager/Operations/SceneOperationBase.h"

namespace VX {

/// A scene operation: a load, an unload, or the fade-outs in front of unloads. Its setters chain.
class SceneOperation : public SceneOperationBase {
public:
    /// The keep-alive scene, which is never unloaded.
    static constexpr std::string_view _specialSceneName = "DontRemoveThisScene";

    std::shared_ptr<SceneOperation> SetSceneName(std::string name);
    std::shared_ptr<SceneOperation> SetSceneType(RootObject::SceneType type);
    std::shared_ptr<SceneOperation> SetIsAdditive(bool additive);
    RootObject::SceneType GetSceneType() const { return SceneType; }

    /// Adds a pause lock; the operation no longer counts as running.
    virtual void Pause(Ref<Engine::Object> lock);
    /// Removes a pause lock. Only an unload starts itself again.
    virtual void Proceed(Ref<Engine::Object> lock);
    /// Finishes it when it is running for a scene of this name, whatever the case of the letters.
    void CheckFinish(std::string_view sceneName) override;

protected:
    virtual void Process() = 0;
    void InnerLaunchOperation() override { Process(); }
    void LogFailMessage() override;
    /// After a load: makes the last fitting scene in the engine's order the active one.
    void SafeSetActiveScene();
    /// Its class name, for log lines.
    virtual std::string_view KindName() const = 0;
    std::shared_ptr<SceneOperation> SelfOperation();
};

} // namespace VX
