/*
 * Asks the update checker once, on the panel's first frame, and keeps the response for the
 * buttons. Its importance picks the message and decides whether the panel may be dismissed; its
 * link and version code are used later, on leaving. Dismissal goes through Close, which records
 * the version and unloads the scene, while a critical update opens the link and quits the game
 * without recording it.
 */
#include "AdvEngine/Platforms/UI_GameUpdateCheckerPopup.h"

#include "AdvEngine/Platforms/ExternalLink.h"
#include "AdvEngine/VXEngine/Interface/vxText.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "AdvEngine/VXEngine/SceneManager/GameScenesManager.h"
#include "AdvEngine/VXEngine/SceneManager/RootObject.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"

ENGINE_TYPE(VX::UI_GameUpdateCheckerPopup, Engine::Component, Message, CloseLabel, OnOk, OnClose);

namespace VX {
namespace {

constexpr const char* kLastCheckVersionCode = "LastCheckVersionCode";

// Null stands for an importance that has nothing to tell, and makes the panel close itself on its
// first frame.
const char* TermFor(EUpdateImportantType type) {
    switch (type) {
    case EUpdateImportantType::Soft: return "Panels/ID_UpdatePopup_Low";
    case EUpdateImportantType::Important: return "Panels/ID_UpdatePopup_Medium";
    case EUpdateImportantType::Critical: return "Panels/ID_UpdatePopup_Critical";
    default: return nullptr;
    }
}

} // namespace

void UI_GameUpdateCheckerPopup::OnFirstFrame() {
    _isCanClose = true;
    _needUpdateResponse = GameUpdateChecker::IsNeedUpdate();
    const char* term = TermFor(_needUpdateResponse.ImportantType);
    if (!term) {
        // This exit also records the version code, although the player has not been asked
        // anything.
        Close();
        return;
    }
    // A critical update leaves no way on but the store.
    _isCanClose = _needUpdateResponse.ImportantType != EUpdateImportantType::Critical;
    if (Message) {
        // The term, not its text, so that a change of language shows in the open panel.
        if (const Ref<vxText> text = vxText::Create(Message)) text->SetLocalizedText(term);
    }
    if (!_isCanClose && CloseLabel) {
        if (const Ref<vxText> label = vxText::Create(CloseLabel))
            label->SetLocalizedText("Panels/ID_UpdatePopup_Leave");
    }
}

void UI_GameUpdateCheckerPopup::OnOk() {
    OpenExternalLink(_needUpdateResponse.OpenLinkUrl);
    if (_isCanClose) {
        Close();
    } else {
        App::Quit();
    }
}

void UI_GameUpdateCheckerPopup::OnClose() {
    if (_isCanClose) {
        Close();
        return;
    }
    QuitToStore();
}

void UI_GameUpdateCheckerPopup::QuitToStore() {
    OpenExternalLink(_needUpdateResponse.OpenLinkUrl);
    App::Quit();
}

void UI_GameUpdateCheckerPopup::Close() {
    // A second press while the scene is still unloading must not save and unload again.
    if (std::exchange(closed_, true)) return;
    Profile::SaveGlobalVar(kLastCheckVersionCode, _needUpdateResponse.VersionCode, true);
    const Ref<RootObject> root = ScenesLoader::GetSceneRoot(&Owner());
    const Ref<GameScenesManager> scenes = GameScenesManager::Instance();
    // A scene already closing is left alone; a missing root does not prevent the unload.
    if (scenes && !(root && root->bClosing)) scenes->UnloadByName(ScenesLoader::GetSceneName(&Owner()), false);
    Profile::SaveCommon();
}

} // namespace VX
