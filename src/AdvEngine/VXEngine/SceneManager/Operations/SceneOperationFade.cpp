/*
 * Starts the fade-out of each listed scene and counts the completions the fader reports, finishing
 * once the count reaches the size of the list.
 */
#include "AdvEngine/VXEngine/SceneManager/Operations/SceneOperationFade.h"

#include "AdvEngine/VXEngine/SceneManager/LoadingFader.h"
#include "Engine/Core/Lists.h"

namespace VX {

void SceneOperationFade::AddFadeRoot(Ref<RootObject> root) {
    if (root) _fadeList.push_back(root);
}

void SceneOperationFade::Process() {
    // Subscribed before any fade starts, so a completion reported at once is counted too.
    LoadingFader::OnFadeoutComplete.Add(std::static_pointer_cast<SceneOperationFade>(Self()),
                                        &SceneOperationFade::HandleFadeComplete);
    if (_fadeList.empty()) return Finish();
    const Ref<LoadingFader> fader = LoadingFader::Instance();
    for (const Ref<RootObject> root : Lists::Snapshot(_fadeList)) fader->StartFadeoutEffectForObject(root);
}

void SceneOperationFade::HandleFadeComplete(Ref<RootObject> root) {
    // The event is shared by all fade operations, so completions of scenes not listed here are
    // passed over.
    if (!Lists::Contains(_fadeList, root)) return;
    ++completedFadeCounter;
    UpdateProgress();
}

void SceneOperationFade::UpdateProgress() {
    const auto total = static_cast<int32_t>(_fadeList.size());
    // With two roots the first completion gives 0.5, the second 1. An empty list counts as
    // complete, which avoids dividing by zero.
    Progress = total == 0 ? 1.0f : static_cast<float>(completedFadeCounter) / static_cast<float>(total);
    InvokeProgress(Self());
    if (completedFadeCounter >= total) Finish();
}

void SceneOperationFade::InnerFinish() {
    LoadingFader::OnFadeoutComplete.Remove(std::static_pointer_cast<SceneOperationFade>(Self()),
                                           &SceneOperationFade::HandleFadeComplete);
}

} // namespace VX
