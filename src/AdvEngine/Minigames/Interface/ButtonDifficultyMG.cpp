/*
 * Ties each difficulty toggle to the active minigame observer: a toggle is shown on when its
 * MyDifficulty equals the observer's CurrentDifficulty, and switching on a different one calls
 * ChangeDifficulty. Enabling a toggle takes up the observer and the gameplay-lock event; disabling
 * it lets both go. The panel handle flips the animator's "Move" boolean and, when opening, runs
 * Initialize again on the group's enabled toggles.
 */
#include "AdvEngine/Minigames/Interface/ButtonDifficultyMG.h"

#include "AdvEngine/Minigames/Base/MinigameObserver.h"
#include "Engine/Motion/Animator.h"

ENGINE_TYPE(Minigames::ButtonDifficultyMG, VX::ButtonHandler, MyDifficulty, PanelAnimator);
ENGINE_TYPE(Minigames::ButtonDifficultyPanelMG, VX::ButtonHandler, PanelAnimator);
ENGINE_TYPE(Minigames::GroupDifficultyMG, Engine::Component, DifficultyMGButtons);

namespace Minigames {

namespace {
constexpr std::string_view kMove = "Move";

// Without a GameManager, gameplay counts as free and the toggles stay usable.
bool GameplayLocked() {
    const Ref<GameManager> game = GameManager::Instance();
    return game && game->IsGameplayLocked();
}
} // namespace

void ButtonDifficultyMG::OnEnable() {
    ButtonHandler::OnEnable();
    Initialize();
}

void ButtonDifficultyMG::OnDisable() {
    ButtonHandler::OnDisable();
    Deinitialize();
}

void ButtonDifficultyMG::Initialize() {
    activeObserver = MinigameObserver::GetActiveObserver();
    SetTogglesState(activeObserver && activeObserver->CurrentDifficulty == static_cast<int32_t>(MyDifficulty));
    SetButtonEnabled(!GameplayLocked(), /*resetState=*/true);
    // Once, however often the studs are taken up again.
    GameManager::OnLockGameplay.Remove(this, &ButtonDifficultyMG::OnLockGameplay);
    GameManager::OnLockGameplay.Add(this, &ButtonDifficultyMG::OnLockGameplay);
}

void ButtonDifficultyMG::Deinitialize() {
    activeObserver = nullptr;
    GameManager::OnLockGameplay.Remove(this, &ButtonDifficultyMG::OnLockGameplay);
}

void ButtonDifficultyMG::OnLockGameplay(bool locked) { SetButtonEnabled(!locked, /*resetState=*/true); }

void ButtonDifficultyMG::OnToggleStateChange(bool isOn) {
    // Only the toggle that goes on acts; one going off would otherwise ask for its own difficulty
    // as well.
    if (!isOn || !activeObserver) return;
    const int32_t wanted = static_cast<int32_t>(MyDifficulty);
    // Choosing the difficulty already played leaves the minigame alone, yet the panel still closes
    // below.
    if (activeObserver->CurrentDifficulty != wanted) activeObserver->ChangeDifficulty(wanted);
    // The choice is made: the panel slides back.
    if (PanelAnimator && PanelAnimator->HasParameter(kMove) && PanelAnimator->GetBool(kMove)) {
        PanelAnimator->SetBool(kMove, false);
    }
}

void ButtonDifficultyPanelMG::OnButtonClick() {
    if (!PanelAnimator || !PanelAnimator->HasParameter(kMove)) return;
    // The state to move to, the inverse of the present one: with "Move" false, open is true, so
    // the toggles are refreshed before the panel starts to slide.
    const bool open = !PanelAnimator->GetBool(kMove);
    // The tray shows the minigame played now, which may have changed since the menu was shown.
    if (const Ref<GroupDifficultyMG> group = Owner().GetComponent<GroupDifficultyMG>(); group && open) {
        for (const Ref<ButtonDifficultyMG>& button : group->DifficultyMGButtons) {
            if (button && button->IsActiveAndEnabled()) button->Initialize();
        }
    }
    PanelAnimator->SetBool(kMove, open);
}

} // namespace Minigames
