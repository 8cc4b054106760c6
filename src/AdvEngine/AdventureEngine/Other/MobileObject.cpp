/*
 * Sets an object's active flag from a setting on the first frame, and switches single-level mode
 * off on creation if a game manager exists.
 */
#include "AdvEngine/AdventureEngine/Other/MobileObject.h"

#include "AdvEngine/VXEngine/Application/GameManager.h"

ENGINE_TYPE(Adv::MobileObject, Engine::Component, isMobileObject);
ENGINE_TYPE(Adv::ListOfScenes, Engine::Component, scenes);
ENGINE_TYPE(Adv::SingleLevelModeChanger, Engine::Component);

namespace Adv {

void MobileObject::SetState() {
    if (Owner().IsActiveSelf() != isMobileObject) Owner().SetActive(isMobileObject);
}

void SingleLevelModeChanger::OnCreate() {
    if (const Ref<GameManager> game = GameManager::Instance()) game->SetIsSingleLevelMode(false);
}

} // namespace Adv
