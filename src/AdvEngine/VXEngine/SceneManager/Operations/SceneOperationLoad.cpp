/*
 * Loads a built-in scene either within Run or in the background, then updates the active scene and
 * finishes.
 */
#include "AdvEngine/VXEngine/SceneManager/Operations/SceneOperationLoad.h"

#include "Engine/Content/SceneLoading.h"

namespace VX {

void SceneOperationLoad::Process() {
    if (_sync) {
        _asyncOperation = std::make_shared<SceneRequest>();
        // Fail merely sets the flag; Run, which called Process, logs and finishes afterwards.
        if (!Scenes::LoadNow(SceneName)) return Fail();
        _asyncOperation->Succeed();
        SafeSetActiveScene();
        return Finish();
    }
    try {
        _asyncOperation = Scenes::LoadAsync(SceneName);
        _asyncOperation->priority = static_cast<int>(Priority);
        _asyncOperation->allowActivation = true;
        const auto self = std::static_pointer_cast<SceneOperationLoad>(Self());
        _asyncOperation->OnCompleted.Add(self, &SceneOperationLoad::OnComplete);
    } catch (const std::exception& exception) {
        Log::Error(">>>>> [SceneOperationLoad.Process()]. SceneName " + SceneName + ". Exception: " + exception.what());
        Fail();
    }
}

void SceneOperationLoad::OnComplete() {
    // Run has returned by now, so a failure has to finish the operation here.
    if (_asyncOperation->Failed()) return FailAndFinish();
    // Done before Finish, so that its handlers already see the new active scene.
    SafeSetActiveScene();
    Finish();
}

void SceneOperationLoad::UpdateProgress() {
    if (!_asyncOperation) return;
    Progress = _asyncOperation->Progress();
    InvokeProgress(Self());
}

void SceneOperationLoad::InnerFinish() {
    // Progress ends at 1 after a failure as well.
    Progress = 1;
    InvokeProgress(Self());
}

} // namespace VX
