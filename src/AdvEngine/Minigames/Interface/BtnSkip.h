#pragma once

#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/Interface/ButtonCharge/BtnCharge.h"

#include <string>
#include <vector>

namespace Adv {
class advAction;
}
namespace VX {
class AdsLockObject;
}

namespace Minigames {

class MinigameObserver;

/// The gameplay menu's minigame skip on its own saved charge: it charges at the difficulty's pace once something in
/// the level can be skipped, and a press skips the running minigame.
class BtnSkip : public VX::BtnCharge {
public:
    /// Charge seconds per game difficulty: Casual, Hard, Expert; the last one serves the difficulties past the end.
    std::vector<int32_t> DifficultyChargeTimeInSeconds;
    bool IsAvailable = false;
    GameManager::GameDifficulty CurrentDifficulty = GameManager::GameDifficulty::Casual;
    Ref<VX::AdsLockObject> AdsLock;

    void Initialize() override;
    void Save() override;
    void OnButtonClick() override;

    /// Some running minigame of the current level can be skipped now.
    static bool CheckButtonAvailable();
    /// Another minigame of the loaded scenes, not a hidden-object stage, can still be started or won.
    static bool IsAvailableOtherMinigame(Ref<MinigameObserver> observer);
    /// Skips the running minigames of the current level: the first skippable one, or all of them in a replay.
    static void SkipCurrentLevel();

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnDifficultyChanged(GameManager::GameDifficulty newDifficulty, GameManager::GameDifficulty oldDifficulty);
    void OnActionExecuteFinish(Ref<Adv::advAction> action);
    void OnCheat(std::string name, bool on);
    void OnMinigameWin(Ref<MinigameObserver> observer);
};

} // namespace Minigames
