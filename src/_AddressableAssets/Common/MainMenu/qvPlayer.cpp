/*
 * Shows or hides its owner one frame after each main menu start, by the profile's name, the number
 * of profiles and the debug cheat.
 */
#include "_AddressableAssets/Common/MainMenu/qvPlayer.h"

#include "AdvEngine/VXEngine/Cheats/CheatsManager.h"
#include "AdvEngine/VXEngine/Interface/MainMenu.h"
#include "AdvEngine/VXEngine/Profile/NewProfileSystem/Models/ProfileVars.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"

ENGINE_TYPE(QV1::qvPlayer, Engine::Component, TestActive);

namespace QV1 {

// The subscription lasts from creation to destruction and does not follow the owner's active
// state, which TestActive itself changes.
void qvPlayer::OnCreate() { VX::MainMenu::OnMainMenuStart.Add(this, &qvPlayer::HandleMainMenuStart); }

void qvPlayer::OnDestroy() { VX::MainMenu::OnMainMenuStart.Remove(this, &qvPlayer::HandleMainMenuStart); }

void qvPlayer::HandleMainMenuStart() { StartRoutine(TestActiveNextFrame()); }

Routine qvPlayer::TestActiveNextFrame() {
    co_await NextFrame();
    TestActive();
}

void qvPlayer::TestActive() {
    const Ref<VX::CheatsManager> cheats = VX::CheatsManager::Instance();
    const bool developer = cheats && cheats->GetCheatOn(VX::CheatsManager::DebugCheat);
    // A single unnamed profile without the cheat hides the owner.
    Owner().SetActive(VX::Profile::IsGlobalVarExist(VX::ProfileVars::PROFILE_NAMED_VAR, false) ||
                      VX::Profile::GetNumProfiles() > 1 || developer);
}

} // namespace QV1
