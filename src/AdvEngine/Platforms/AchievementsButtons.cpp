/*
 * Drives the games service's buttons: one opens the achievements screen or starts the sign-in
 * through the game's worker, one polls the sign-in state to switch two labels, and one removes
 * itself on its first frame.
 */
#include "AdvEngine/Platforms/AchievementsButtons.h"

#include "AdvEngine/Platforms/IAchievementsWorker.h"
#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "Engine/Services/Platform/GamesService.h"

ENGINE_TYPE(VX::UI_AchievementsButton, Engine::Component, OnPress);
ENGINE_TYPE(VX::GPButtonLogin, Engine::Component, mLabelLogin, mLabelLogout, timeToUpdate, UpdateStatus, OnClick);
ENGINE_TYPE(VX::AmazonButtonLogin, Engine::Component, mLabelLogin, mLabelLogout, iconToDisable, timeToUpdate, OnClick);

namespace VX {
namespace {

constexpr float kStatusPeriod = 1;

} // namespace

void UI_AchievementsButton::OnPress() {
    const Ref<GameManager> game = GameManager::Instance();
    const std::shared_ptr<IAchievementsWorker> worker = game ? game->AchievementsWorker() : nullptr;
    if (!worker) return;
    if (worker->IsInit()) return worker->OpenIt();
    worker->EnableIt();
    // Asked for by the player: sign in by itself again at later starts.
    Profile::SaveGlobalVar("DisableSocialAutoConnect", false, /*bCommon=*/true);
}

void GPButtonLogin::OnFirstFrame() { UpdateStatus(); }

void GPButtonLogin::OnClick() { UpdateStatus(); }

void GPButtonLogin::OnFrame() {
    // With the default of 0 the first frame already refreshes. After that the period of 1 is
    // counted down by the frame time: at 0.25 per frame, the fourth frame refreshes again.
    timeToUpdate -= Time::Delta();
    if (timeToUpdate > 0) return;
    timeToUpdate = kStatusPeriod;
    UpdateStatus();
}

void GPButtonLogin::UpdateStatus() {
    // Both labels are needed, since exactly one of them is switched on at a time.
    if (!mLabelLogin || !mLabelLogout) return;
    const bool signedIn = Services::Games().IsSignedIn();
    mLabelLogin->SetActive(!signedIn);
    mLabelLogout->SetActive(signedIn);
}

// Removes the component alone, not its scene object.
void AmazonButtonLogin::OnFirstFrame() { Destroy(this); }

} // namespace VX
