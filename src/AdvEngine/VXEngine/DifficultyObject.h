#pragma once

#include "AdvEngine/VXEngine/Application/GameManager.h"

namespace VX {

/// Shows its object only at the listed difficulty levels, and again whenever the difficulty changes to one of them.
class DifficultyObject : public Component {
public:
    std::vector<GameManager::GameDifficulty> MyDifficulties;

    void UpdateState(GameManager::GameDifficulty difficulty);
    void GameManager_OnDifficultyChanged(GameManager::GameDifficulty newDifficulty,
                                         GameManager::GameDifficulty oldDifficulty);

private:
    void OnFirstFrame() override;
    void OnDestroy() override;
};

} // namespace VX
