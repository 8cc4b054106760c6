#pragma once

#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/Interface/ButtonCharge/BtnCharge.h"

namespace Adv {

/// The HUD's hint button: its recharge time follows the difficulty; a press asks for a hint, and the answer, not the
/// press, spends the charge (a hint that only points the way leaves it charged).
class HintButton : public BtnCharge {
public:
    /// Charge seconds per difficulty: Casual, Hard, Expert.
    std::vector<int32_t> DifficultyChargeTimeInSeconds;
    int32_t CurrentDifficulty = 0;

    void OnButtonClick() override;
    void Initialize() override;
    void Save() override;
    void OnHint(Ref<SceneObject> target, Ref<SceneObject> item, bool bMove);
    void OnDifficultyChanged(GameManager::GameDifficulty newDifficulty, GameManager::GameDifficulty oldDifficulty);
    void OnCheat(std::string name, bool on);
    /// Forces the button ready (or off), dropping whatever it was doing; tutorials use it.
    void SetHintButtonEnabled(bool enabled);

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Adv
