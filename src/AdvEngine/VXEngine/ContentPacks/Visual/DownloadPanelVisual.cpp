/*
 * Refreshes the blocked and non-blocked captions every few seconds and, when the progress visual
 * reports completion, unloads the scene that the panel belongs to. The subscription follows
 * enabling and disabling, so a disabled panel does not react.
 */
#include "AdvEngine/VXEngine/ContentPacks/Visual/DownloadPanelVisual.h"

#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/ContentPacks/AdditionalContent.h"
#include "AdvEngine/VXEngine/ContentPacks/Visual/DownloadProgressVisual.h"
#include "AdvEngine/VXEngine/SceneManager/GameScenesManager.h"
#include "AdvEngine/VXEngine/SceneManager/RootObject.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"

ENGINE_TYPE(VX::DownloadPanelVisual, Engine::Component, CaptionBlocked, CaptionNonBlocked, DownloadProgress);

namespace VX {

void DownloadPanelVisual::OnEnable() {
    if (DownloadProgress) DownloadProgress->OnComplete.Add(this, &DownloadPanelVisual::DownloadProgress_OnComplete);
}

void DownloadPanelVisual::OnDisable() {
    if (DownloadProgress) {
        DownloadProgress->OnComplete.Remove(this, &DownloadPanelVisual::DownloadProgress_OnComplete);
    }
}

void DownloadPanelVisual::OnFirstFrame() { UpdateCaption(); }

void DownloadPanelVisual::OnFrame() { UpdateCaption(Time::Delta()); }

void DownloadPanelVisual::UpdateCaption() {
    const Ref<GameManager> game = GameManager::Instance();
    const std::string last = game ? game->LastLevelName().value_or("") : std::string();
    // A pack still to be loaded for the last level means blocked, and the two captions are
    // switched oppositely.
    const bool blocked = bool(AdditionalContent::GetDependentContentPackageToLoad(last));
    if (CaptionBlocked) CaptionBlocked->SetActive(blocked);
    if (CaptionNonBlocked) CaptionNonBlocked->SetActive(!blocked);
}

void DownloadPanelVisual::UpdateCaption(float frameSeconds) {
    // The counter starts at 0, so the first frame checks at once. After that the caption is
    // refreshed in the first frame that finds the 5 seconds used up.
    if (UpdateCounter > 0) {
        UpdateCounter -= frameSeconds;
        return;
    }
    UpdateCaption();
    UpdateCounter = CAPTION_SECONDS;
}

void DownloadPanelVisual::DownloadProgress_OnComplete() {
    const Ref<RootObject> root = ScenesLoader::GetSceneRoot(&Owner());
    // A scene that is already closing is left alone, so no second unload is asked for.
    if (root && root->bClosing) return;
    if (const Ref<GameScenesManager> scenes = GameScenesManager::Instance()) {
        scenes->UnloadByName(ScenesLoader::GetSceneName(&Owner()), /*force=*/false);
    }
}

} // namespace VX
