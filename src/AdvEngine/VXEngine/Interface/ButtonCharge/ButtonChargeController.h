#pragma once

#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/Singleton/SingletonMB.h"

#include <string>
#include <vector>

namespace VX {

class RootObject;

/// Which counter a charge button shows: the one adventure counter, or one per level.
enum class ChargeType : int32_t { Adventure = 0, Minigame = 1, AHO = 2 };

/// The charge of one level's minigame or action-driven hidden-object button.
struct ChargeCounter {
    /// The level's root name, "_", then "adv", "mg" or "ho".
    std::string LevelName;
    /// Seconds charged, from 0 up to the kind's charge time.
    float ChargeValue = 0;
    int32_t Type = 0;
};

/// The charge counters of the hint and skip buttons: they fill with game time in every scene, menus included, and are
/// kept in the current profile, so that a charge goes on where it stopped after a relaunch.
class ButtonChargeController : public SingletonMB<ButtonChargeController> {
public:
    float AdventureChargeCounter = 0;
    std::vector<ChargeCounter> ActiveCounters;
    /// Adventure and hidden-object charge time.
    float ChargeTime = 30;
    float ChargeTimeMG = 30;
    /// The debug cheat makes every counter read full.
    bool IsCheatOn = false;
    /// Charge seconds per difficulty: Casual, Hard, Expert.
    std::vector<int32_t> DifficultyChargeTime;

    /// The fill ratio; 1 or more when ready.
    float GetChargeValue(Ref<RootObject> level, ChargeType type);
    void UseCharge(Ref<RootObject> level, ChargeType type);
    /// Forgets the level's counter; it comes back empty on the next query.
    void RemoveActiveCharge(Ref<RootObject> level, ChargeType type);
    /// Made empty and kept when missing.
    ChargeCounter& GetActiveCounter(Ref<RootObject> level, ChargeType type);
    float GetChargeTimeByDifficulty(int32_t difficulty) const;

    /// Forgets the counters and reads those of the current profile.
    void Load();
    void Save();
    void UpdateChargeCounters();

    void OnDifficultyChanged(GameManager::GameDifficulty newDifficulty, GameManager::GameDifficulty oldDifficulty);
    void OnDifficultyMGChanged(GameManager::GameDifficulty newDifficulty, GameManager::GameDifficulty oldDifficulty);
    void OnCheat(std::string name, bool on);

    static std::string CounterName(Ref<RootObject> level, ChargeType type);
    /// The same into `name`, keeping its capacity.
    static void CounterName(Ref<RootObject> level, ChargeType type, std::string& name);

private:
    void OnCreate() override;
    void OnFrame() override;
    void InnerDestroy() override;
    void OnProfileChanged(std::string profile);
    float LimitOf(int32_t type) const;

    /// Reused by the look-ups and the saving made every frame.
    std::string counterName_;
    std::string varName_;
};

} // namespace VX
