/*
 * Restarts the running minigames of the current level on a click, and follows the gameplay lock
 * while enabled, from the subscription in OnEnable to its removal in OnDisable.
 */
#include "AdvEngine/Minigames/Interface/ButtonResetMG.h"

#include "AdvEngine/Minigames/Base/MinigameObserver.h"
#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/SceneManager/RootObject.h"

ENGINE_TYPE(Minigames::ButtonResetMG, VX::ButtonHandler);

namespace Minigames {

void ButtonResetMG::OnEnable() {
    ButtonHandler::OnEnable();
    const Ref<GameManager> game = GameManager::Instance();
    // Covers a lock taken before this button subscribed; without a GameManager the button is
    // enabled.
    SetButtonEnabled(!(game && game->IsGameplayLocked()), /*resetState=*/true);
    GameManager::OnLockGameplay.Add(this, &ButtonResetMG::OnLockGameplay);
}

void ButtonResetMG::OnDisable() {
    ButtonHandler::OnDisable();
    GameManager::OnLockGameplay.Remove(this, &ButtonResetMG::OnLockGameplay);
}

void ButtonResetMG::OnLockGameplay(bool locked) { SetButtonEnabled(!locked, /*resetState=*/true); }

void ButtonResetMG::OnButtonClick() {
    const Ref<GameManager> game = GameManager::Instance();
    // The lock is asked again at the click, so a reset does not depend on the button's enabled
    // state alone.
    if (!game || game->IsGameplayLocked()) return;
    const Ref<RootObject> level = game->GetCurrentLevel();
    if (!level) return;
    // Every running minigame of the level, not only the one the menu shows.
    for (const Ref<MinigameObserver>& observer : level->Owner().GetComponentsInChildren<MinigameObserver>()) {
        if (observer && observer->IsGameActive()) observer->ResetProgress();
    }
}

} // namespace Minigames
