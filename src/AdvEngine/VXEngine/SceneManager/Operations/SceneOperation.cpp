/*
 * Holds what loads, unloads and fades share: chained setters, pause locks, finishing by scene
 * name, and the choice of the active scene after a load. A pause works through the flags of the
 * base class, which Run and Finish consult.
 */
#include "AdvEngine/VXEngine/SceneManager/Operations/SceneOperation.h"

#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"
#include "Engine/Core/Lists.h"

namespace VX {

std::shared_ptr<SceneOperation> SceneOperation::SelfOperation() {
    // Needs an operation already owned by a shared_ptr; otherwise shared_from_this throws.
    return std::static_pointer_cast<SceneOperation>(shared_from_this());
}

std::shared_ptr<SceneOperation> SceneOperation::SetSceneName(std::string name) {
    SceneName = std::move(name);
    return SelfOperation();
}

std::shared_ptr<SceneOperation> SceneOperation::SetSceneType(RootObject::SceneType type) {
    SceneType = type;
    return SelfOperation();
}

std::shared_ptr<SceneOperation> SceneOperation::SetIsAdditive(bool additive) {
    IsAdditive = additive;
    return SelfOperation();
}

void SceneOperation::Pause(Ref<Engine::Object> lock) {
    Lists::AddOnce(_paused, lock);
    // With the flag cleared, Finish and CheckFinish do nothing until the operation is run again.
    bRunned = false;
}

void SceneOperation::Proceed(Ref<Engine::Object> lock) { Lists::RemoveFirst(_paused, lock); }

void SceneOperation::CheckFinish(std::string_view sceneName) {
    if (CanFinish() && Scenes::IsSameName(SceneName, sceneName)) Finish();
}

void SceneOperation::LogFailMessage() {
    Log::Error(std::string("Fail to ") + std::string(KindName()) + ": " + SceneName);
}

void SceneOperation::SafeSetActiveScene() {
    // Read once before the loop, so every fitting scene is activated in turn and the last stays.
    // With the keep-alive scene active and A and B loaded, neither due to unload, A and then B
    // becomes active.
    const bool keepAliveActive = Scenes::Active()->Name() == _specialSceneName;
    const Ref<ScenesLoader> loader = ScenesLoader::Instance();
    for (const Ref<Scene> scene : Scenes::Loaded()) {
        const bool fits =
            (keepAliveActive && scene->Name() != _specialSceneName) || SceneType == RootObject::SceneType::GameLevel;
        if (!fits || loader->IsSceneToUnload(scene->Name())) continue;
        try {
            Scenes::SetActive(scene);
        } catch (const SceneError&) {
            Log::Warning("Cant make the " + scene->Name() + " active");
        }
    }
}

} // namespace VX
