#pragma once

#include "AdvEngine/VXEngine/Application/GameManager.h"

namespace VX {

/// Shows its object only at one game difficulty, following changes even while hidden.
class DifficultySpriteState : public Component {
public:
    GameManager::GameDifficulty difficulty = GameManager::GameDifficulty::Expert;

    void UpdateState();
    void OnDifficultyChanged(GameManager::GameDifficulty newDifficulty, GameManager::GameDifficulty previous);

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnFirstFrame() override;
};

} // namespace VX
