/*
 * Destroys a scene's root object and unloads the scene, through its recorded load if it came from
 * a content pack and by name otherwise. Pause locks can hold the unload back, and releasing the
 * last one runs it. If the keep-alive scene is active, another loaded scene is made active while
 * the unload is under way.
 */
#include "AdvEngine/VXEngine/SceneManager/Operations/SceneOperationUnload.h"

#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesManagementContainer.h"
#include "Engine/Content/SceneLoading.h"
#include "Engine/Services/Bundles/KeyedAssets.h"

namespace VX {

void SceneOperationUnload::Process() {
    // Run checks the locks too, but a handler of OnRunEvent may have paused the operation since.
    // The started flag keeps the unload from being launched twice.
    if (_paused.empty() && !_started) CallUnload();
}

void SceneOperationUnload::Proceed(Ref<Engine::Object> lock) {
    SceneOperation::Proceed(lock);
    // Runs at once, without waiting for the end of the frame.
    if (!_started && _paused.empty()) Run();
}

void SceneOperationUnload::CallUnload() {
    _started = true;
    // Another unload got there first: there is nothing left to do.
    if (!_sceneRootObject) return Finish();

    // Name and pack load are fetched before the root is destroyed, since both are reached through
    // it.
    const std::string name = _sceneRootObject->Owner().Name();
    auto& packScenes = ScenesManagementContainer::AddressableLoadedScenes();
    const auto packScene = packScenes.find(_sceneRootObject);
    const std::shared_ptr<KeyedSceneLoad> packLoad = packScene != packScenes.end() ? packScene->second : nullptr;
    // Taken out of the map while the root still exists; packLoad keeps the load alive for the
    // handler below.
    if (packLoad) packScenes.erase(packScene);

    _sceneRootObject->Owner().SetActive(false);
    DestroyNow(&_sceneRootObject->Owner());
    try {
        const auto self = std::static_pointer_cast<SceneOperationUnload>(Self());
        if (packLoad) {
            _operationAddressable = Scenes::UnloadAsync(packLoad->scene);
            // Releasing the load lets go of its bundles once the scene is gone.
            _operationAddressable->OnCompleted.Add(self, [packLoad] { packLoad->Release(); });
            _operationAddressable->OnCompleted.Add(self, &SceneOperationUnload::OnComplete);
        } else {
            _asyncOperationNonAddressable = Scenes::UnloadAsync(name);
            _asyncOperationNonAddressable->OnCompleted.Add(self, &SceneOperationUnload::OnComplete);
        }
    } catch (const std::exception& exception) {
        // No completion handler can be relied on after an exception, so the flag makes the end of
        // this method finish the operation.
        _skip = true;
        Log::Error("Trying to unload scene " + name + ", but it was not loaded, \n " + exception.what());
    }
    ActivateCurrentScene();
    // Nothing else would finish it, and its chain and the loader's bookkeeping wait for that.
    if (_skip) Finish();
}

void SceneOperationUnload::OnComplete() { Finish(); }

void SceneOperationUnload::ActivateCurrentScene() {
    if (Scenes::Active()->Name() != _specialSceneName) return;
    const Ref<ScenesLoader> loader = ScenesLoader::Instance();
    for (const Ref<Scene> scene : Scenes::Loaded()) {
        const std::string& name = scene->Name();
        if (name == SceneName || name == _specialSceneName) continue;
        // Scenes about to go or still due to load are passed over. With B and C left over, B and
        // then C is activated, and C stays.
        if (loader->IsSceneToUnload(name) || loader->IsSceneToLoad(name)) continue;
        try {
            Scenes::SetActive(scene);
        } catch (const SceneError& exception) {
            Log::Error("Cant make the " + name + " active " + exception.what());
        }
    }
}

void SceneOperationUnload::UpdateProgress() {
    // A content-pack unload matches neither branch: its Progress keeps the old value until
    // InnerFinish sets 1.
    if (_skip) {
        Progress = 1;
    } else if (_asyncOperationNonAddressable) {
        Progress = _asyncOperationNonAddressable->Progress();
    }
    InvokeProgress(Self());
}

void SceneOperationUnload::InnerFinish() {
    Progress = 1;
    InvokeProgress(Self());
}

} // namespace VX
