/*
 * Turns the session's move lock on when the component is enabled and off when it is disabled;
 * without a session it does nothing.
 */
#include "AdvEngine/VXEngine/MovesLocker.h"

#include "AdvEngine/VXEngine/Application/GameManager.h"

ENGINE_TYPE(VX::MovesLocker, Engine::Component);

namespace VX {

void MovesLocker::OnEnable() {
    if (const Ref<GameManager> session = GameManager::Instance()) session->SetLockMove(true);
}

void MovesLocker::OnDisable() {
    if (const Ref<GameManager> session = GameManager::Instance()) session->SetLockMove(false);
}

} // namespace VX
