/*
 * Each of the three button handlers ends in Answer, which stores one number in the profile, closes
 * the prompt through the game manager's rating request and then has the scenes manager unload the
 * scene that holds the panel. The panel can also end the prompt by itself on its first frame,
 * storing nothing, when auto-play is enabled or there is no page to open.
 */
#include "AdvEngine/VXEngine/RatingRequest/UIWidget_RatingRequest.h"

#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "AdvEngine/VXEngine/RatingRequest/RatingRequestManagerV2.h"
#include "AdvEngine/VXEngine/SceneManager/GameScenesManager.h"
#include "AdvEngine/VXEngine/SceneManager/RootObject.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"
#include "AdvEngine/VXEngine/Test/advAutoPlay.h"
#include "Engine/Services/Files/Settings.h"
#include "Engine/Services/Platform/Process.h"

ENGINE_TYPE(VX::UIWidget_RatingRequest, Engine::Component, OpenUrlAndroid, OpenUrlAndroidOnlyKO, OpenUrlSteam,
            OpenUrlIos, OpenUrlIosOnlyKO, OpenUrlPellox, OnNowClick, OnLateClick, OnNeverClick, Close);

namespace VX {
namespace {

/// The player's answer, shared by all profiles.
constexpr const char* kRateApp = "RateApp";
constexpr int32_t kRated = 1;
constexpr int32_t kLater = 2;
constexpr int32_t kNever = 5;

} // namespace

std::string UIWidget_RatingRequest::StorePage() const {
    return OpenUrlAndroid.empty() ? Settings::Text("storePage") : OpenUrlAndroid;
}

void UIWidget_RatingRequest::OnFirstFrame() {
    const Ref<advAutoPlay> autoPlay = advAutoPlay::Instance();
    // Checked before the page, so under auto-play the prompt ends even when there is a page to
    // open.
    if (autoPlay && autoPlay->GetIsEnabled()) return Close();
    if (!StorePage().empty()) return;
    Close();
    UnloadPanel();
}

void UIWidget_RatingRequest::OnNowClick() {
    const std::string page = StorePage();
    Log::Info(page);
    Desktop::OpenUrl(page);
    Answer(kRated);
}

void UIWidget_RatingRequest::OnLateClick() {
    Log::Info("OnLateClick");
    Answer(kLater);
}

void UIWidget_RatingRequest::OnNeverClick() {
    Log::Info("OnNeverClick");
    Answer(kNever);
}

void UIWidget_RatingRequest::Answer(int32_t answer) {
    // Stored before closing, so whatever the closing sets off already finds the answer.
    Profile::SaveGlobalVar(kRateApp, answer, /*bCommon=*/true);
    Close();
    // Every answer ends the prompt, so the panel goes with each of them.
    UnloadPanel();
}

void UIWidget_RatingRequest::Close() {
    const Ref<GameManager> game = GameManager::Instance();
    if (game && game->RatingRequest()) game->RatingRequest()->Close();
}

void UIWidget_RatingRequest::UnloadPanel() {
    const Ref<RootObject> root = ScenesLoader::GetSceneRoot(&Owner());
    // A root marked as closing already has its unload under way; asking again would only make
    // GameScenesManager::Unload log its warning about unloading twice.
    if (root && root->bClosing) return;
    if (const Ref<GameScenesManager> scenes = GameScenesManager::Instance()) {
        scenes->UnloadByName(ScenesLoader::GetSceneName(&Owner()), /*force=*/false);
    }
}

} // namespace VX
