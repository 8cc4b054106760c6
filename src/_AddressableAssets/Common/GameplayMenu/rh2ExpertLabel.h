#pragma once

#include "AdvEngine/VXEngine/Application/GameManager.h"

namespace QV1 {

/// Shows its object only at Expert difficulty, and never in a replay.
class rh2ExpertLabel : public Component {
public:
    void UpdateHintButtonsState();
    void OnScene();
    void OnDifficultyChanged(GameManager::GameDifficulty newDifficulty, GameManager::GameDifficulty oldDifficulty);
    /// A minigame's own difficulty changed; the label follows the game's.
    void OnDifficultyMGChanged(int newDifficulty, int oldDifficulty);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;
    void HandleMenuShown(bool /*reloaded*/) { OnScene(); }
};

} // namespace QV1
