/*
 * Keeps its object active only while the game manager's difficulty equals the chosen one; the
 * first frame and the change event both go through UpdateState.
 */
#include "AdvEngine/VXEngine/DifficultySpriteState.h"

ENGINE_TYPE(VX::DifficultySpriteState, Engine::Component, difficulty, UpdateState);

namespace VX {

// Subscribed from creation to destruction, so a hidden object still follows the difficulty.
void DifficultySpriteState::OnCreate() {
    GameManager::OnDifficultyChanged.Add(this, &DifficultySpriteState::OnDifficultyChanged);
}

void DifficultySpriteState::OnDestroy() {
    GameManager::OnDifficultyChanged.Remove(this, &DifficultySpriteState::OnDifficultyChanged);
}

void DifficultySpriteState::OnFirstFrame() { UpdateState(); }

void DifficultySpriteState::OnDifficultyChanged(GameManager::GameDifficulty /*newDifficulty*/,
                                                GameManager::GameDifficulty /*previous*/) {
    // The level is read from the manager, not from the event, so the manager must hold the new
    // value before the event is raised.
    UpdateState();
}

void DifficultySpriteState::UpdateState() {
    const Ref<GameManager> game = GameManager::Instance();
    // With no manager the object's state is left alone.
    if (game) Owner().SetActive(game->GetDifficulty() == difficulty);
}

} // namespace VX
