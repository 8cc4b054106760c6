/*
 * Switches its object on or off by looking the difficulty up in a list, once on the first frame
 * and then on each change event.
 */
#include "AdvEngine/VXEngine/DifficultyObject.h"

ENGINE_TYPE(VX::DifficultyObject, Engine::Component, MyDifficulties);

namespace VX {

void DifficultyObject::OnFirstFrame() {
    // Without a game manager the object keeps its present state until the first change arrives.
    if (const Ref<GameManager> session = GameManager::Instance()) UpdateState(session->GetDifficulty());
    GameManager::OnDifficultyChanged.Add(this, &DifficultyObject::GameManager_OnDifficultyChanged);
}

void DifficultyObject::OnDestroy() {
    GameManager::OnDifficultyChanged.Remove(this, &DifficultyObject::GameManager_OnDifficultyChanged);
}

void DifficultyObject::UpdateState(GameManager::GameDifficulty difficulty) {
    // An empty list hides the object at every difficulty.
    Owner().SetActive(std::ranges::find(MyDifficulties, difficulty) != MyDifficulties.end());
}

void DifficultyObject::GameManager_OnDifficultyChanged(GameManager::GameDifficulty newDifficulty,
                                                       GameManager::GameDifficulty /*oldDifficulty*/) {
    UpdateState(newDifficulty);
}

} // namespace VX
