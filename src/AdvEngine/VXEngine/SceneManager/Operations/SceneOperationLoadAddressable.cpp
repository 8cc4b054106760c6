/*
 * Loads a content-pack scene by key and, once it is there, records the load under the scene's root
 * for the later unload.
 */
#include "AdvEngine/VXEngine/SceneManager/Operations/SceneOperationLoadAddressable.h"

#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesManagementContainer.h"
#include "Engine/Services/Bundles/KeyedAssets.h"

namespace VX {

void SceneOperationLoadAddressable::Process() {
    _operation = KeyedAssets::LoadScene(SceneName);
    _started = true;
    const auto self = std::static_pointer_cast<SceneOperationLoadAddressable>(Self());
    _operation->OnCompleted.Add(self, &SceneOperationLoadAddressable::OnComplete);
}

void SceneOperationLoadAddressable::OnComplete() {
    if (_operation->Failed()) return FailAndFinish();
    SafeSetActiveScene();
    Finish();
}

void SceneOperationLoadAddressable::UpdateProgress() {
    // Before Process has run there is no load to ask, and Progress keeps its value.
    if (_started) Progress = _operation->Progress();
}

void SceneOperationLoadAddressable::InnerFinish() {
    Progress = 1;
    // The unload hands the same load back, which lets go of its bundles.
    const Ref<RootObject> root = ScenesLoader::GetLoadedScene(SceneName);
    // A failed load leaves no entry. InnerFinish runs after OnFinishEvent, so handlers of that
    // event do not find this entry yet.
    if (root && !bFailed) ScenesManagementContainer::AddressableLoadedScenes()[root] = _operation;
    InvokeProgress(Self());
}

} // namespace VX
