/*
 * Switches its own object on or off from the difficulty and the replay mode, and checks again on
 * creation, on activation, when the difficulty changes and when the menu is shown.
 */
#include "_AddressableAssets/Common/GameplayMenu/rh2ExpertLabel.h"

#include "AdvEngine/AdventureEngine/GameplayMenu/advGameplayMenuManager.h"

ENGINE_TYPE(QV1::rh2ExpertLabel, Engine::Component);

namespace QV1 {

// Subscribed from creation to destruction, not from enable to disable: the update deactivates this
// very object, which must still hear the event that brings it back.
void rh2ExpertLabel::OnCreate() {
    GameManager::OnDifficultyChanged.Add(this, &rh2ExpertLabel::OnDifficultyChanged);
    advGameplayMenuManager::OnMenuShowHandler.Add(this, &rh2ExpertLabel::HandleMenuShown);
    UpdateHintButtonsState();
}

// If something else activates the object at another difficulty, this hides it again.
void rh2ExpertLabel::OnEnable() { UpdateHintButtonsState(); }

void rh2ExpertLabel::OnDestroy() {
    GameManager::OnDifficultyChanged.Remove(this, &rh2ExpertLabel::OnDifficultyChanged);
    advGameplayMenuManager::OnMenuShowHandler.Remove(this, &rh2ExpertLabel::HandleMenuShown);
}

void rh2ExpertLabel::UpdateHintButtonsState() {
    const Ref<GameManager> game = GameManager::Instance();
    const bool expert =
        game && game->GetDifficulty() == GameManager::GameDifficulty::Expert && !game->IsSingleLevelMode();
    Owner().SetActive(expert);
}

void rh2ExpertLabel::OnScene() { UpdateHintButtonsState(); }

void rh2ExpertLabel::OnDifficultyChanged(GameManager::GameDifficulty /*newDifficulty*/,
                                         GameManager::GameDifficulty /*oldDifficulty*/) {
    UpdateHintButtonsState();
}

void rh2ExpertLabel::OnDifficultyMGChanged(int /*newDifficulty*/, int /*oldDifficulty*/) { UpdateHintButtonsState(); }

} // namespace QV1
