/*
 * Sets the background's active state once, on creation, from the game manager's single-level mode;
 * without a manager the background is switched off.
 */
#include "_AddressableAssets/Common/Scripts/Mothers_LockGame_RaplaySetup.h"

#include "AdvEngine/VXEngine/Application/GameManager.h"

ENGINE_TYPE(RH1::Mothers_LockGame_RaplaySetup, Engine::Component, ReplayBackground);

namespace RH1 {

void Mothers_LockGame_RaplaySetup::OnCreate() {
    if (!ReplayBackground) return;
    const Engine::Ref<VX::GameManager> game = VX::GameManager::Instance();
    ReplayBackground->SetActive(game && game->IsSingleLevelMode());
}

} // namespace RH1
