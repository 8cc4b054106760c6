/*
 * Keeps charge counters that fill with unpaused game time: a single one for Adventure, whatever
 * the level, and a list keyed by level and type for the rest. OnFrame advances the counters that
 * are below their limit and saves them to the profile, GetChargeValue gives a counter as a
 * fraction of its limit, and UseCharge empties it. The limits follow the two difficulty settings
 * through their change events. The counters are loaded on creation and again when a profile is
 * selected, created or reset.
 */
#include "AdvEngine/VXEngine/Interface/ButtonCharge/ButtonChargeController.h"

#include "AdvEngine/VXEngine/Application/vxApplication.h"
#include "AdvEngine/VXEngine/Cheats/CheatsManager.h"
#include "AdvEngine/VXEngine/Interface/MainMenu.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "AdvEngine/VXEngine/SceneManager/RootObject.h"

#include <algorithm>

ENGINE_ENUM(VX::ChargeType, Adventure, Minigame, AHO);
ENGINE_RECORD(VX::ChargeCounter, LevelName, ChargeValue, Type);
ENGINE_TYPE(VX::ButtonChargeController, Engine::Component, AdventureChargeCounter, ActiveCounters, ChargeTime,
            ChargeTimeMG, IsCheatOn, DifficultyChargeTime);

namespace VX {

namespace {

constexpr const char* kAdvValue = "ChargeController_advValue";
constexpr const char* kCount = "ChargeController_Count";
// The position in the list is appended to these three, so the counter at index 2 has its name
// under ChargeController_level2.
const std::string kLevel = "ChargeController_level";
const std::string kValue = "ChargeController_value";
const std::string kType = "ChargeController_type";

bool DebugCheatOn() {
    const Ref<CheatsManager> cheats = CheatsManager::Instance();
    return cheats && cheats->GetCheatOn(MainMenu::DebugCheat);
}

template <class T> T LoadOr(const std::string& name, T fallback) {
    // The last argument has to match the one Save passes, so that both address the same variables.
    return Profile::IsGlobalVarExist(name, false) ? Profile::LoadGlobalVar<T>(name, false) : fallback;
}

// The suffix becomes part of the saved counter name; after a change here, counters already in a
// profile would no longer be found.
const char* Suffix(ChargeType type) {
    switch (type) {
    case ChargeType::Adventure: return "adv";
    case ChargeType::Minigame: return "mg";
    default: return "ho";
    }
}

} // namespace

void ButtonChargeController::OnCreate() {
    Load();
    // Indexed by the difficulty's number: 0 gives 30, 1 gives 120, 2 and above give 1000000. It
    // must be filled before the lookups below, which return 30 for an empty list.
    DifficultyChargeTime = {30, 120, 1000000};
    IsCheatOn = DebugCheatOn();
    const Ref<GameManager> game = GameManager::Instance();
    if (game) {
        ChargeTime = GetChargeTimeByDifficulty(static_cast<int32_t>(game->GetDifficulty()));
        ChargeTimeMG = GetChargeTimeByDifficulty(static_cast<int32_t>(game->GetDifficultyMG()));
    }
    GameManager::OnDifficultyChanged.Add(this, &ButtonChargeController::OnDifficultyChanged);
    GameManager::OnDifficultyMGChanged.Add(this, &ButtonChargeController::OnDifficultyMGChanged);
    CheatsManager::OnCheat.Add(this, &ButtonChargeController::OnCheat);
    // The counters belong to the profile: another profile, or a reset one, brings its own. A replay's switch to
    // temporary data does not.
    Profile::OnProfileSelected.Add(this, &ButtonChargeController::OnProfileChanged);
    Profile::OnProfileCreated.Add(this, &ButtonChargeController::OnProfileChanged);
    Profile::OnProfileReseted.Add(this, &ButtonChargeController::OnProfileChanged);
}

void ButtonChargeController::InnerDestroy() {
    // Mirrors OnCreate: the events are static and outlast this component, so a handler added there
    // has to be removed here.
    GameManager::OnDifficultyChanged.Remove(this, &ButtonChargeController::OnDifficultyChanged);
    GameManager::OnDifficultyMGChanged.Remove(this, &ButtonChargeController::OnDifficultyMGChanged);
    CheatsManager::OnCheat.Remove(this, &ButtonChargeController::OnCheat);
    Profile::OnProfileSelected.Remove(this, &ButtonChargeController::OnProfileChanged);
    Profile::OnProfileCreated.Remove(this, &ButtonChargeController::OnProfileChanged);
    Profile::OnProfileReseted.Remove(this, &ButtonChargeController::OnProfileChanged);
}

void ButtonChargeController::OnProfileChanged(std::string /*profile*/) { Load(); }

void ButtonChargeController::Load() {
    // Load also runs on profile changes, so the old counters are dropped first rather than added
    // to.
    ActiveCounters.clear();
    AdventureChargeCounter = 0;
    AdventureChargeCounter = std::max(0.0f, LoadOr<float>(kAdvValue, 0));
    const int32_t count = LoadOr<int32_t>(kCount, 0);
    for (int32_t i = 0; i < count; ++i) {
        const std::string index = std::to_string(i);
        ActiveCounters.push_back({.LevelName = LoadOr<std::string>(kLevel + index, {}),
                                  .ChargeValue = LoadOr<float>(kValue + index, 0),
                                  .Type = LoadOr<int32_t>(kType + index, 0)});
    }
}

void ButtonChargeController::Save() {
    Profile::SaveGlobalVar<float>(kAdvValue, AdventureChargeCounter, false);
    // The count bounds what Load reads. When the list shrinks from 3 to 2, the variables of index
    // 2 stay in the profile but are ignored.
    Profile::SaveGlobalVar<int32_t>(kCount, static_cast<int32_t>(ActiveCounters.size()), false);
    for (size_t i = 0; i < ActiveCounters.size(); ++i) {
        const std::string index = std::to_string(i);
        // Reuses one buffer, as Save runs on each unpaused frame. The returned reference is
        // overwritten by the next call, so a name has to be used before another is built.
        const auto named = [&](const std::string& prefix) -> const std::string& {
            return varName_.assign(prefix).append(index);
        };
        Profile::SaveGlobalVar<std::string>(named(kLevel), ActiveCounters[i].LevelName, false);
        Profile::SaveGlobalVar<float>(named(kValue), ActiveCounters[i].ChargeValue, false);
        Profile::SaveGlobalVar<int32_t>(named(kType), ActiveCounters[i].Type, false);
    }
}

void ButtonChargeController::OnFrame() { UpdateChargeCounters(); }

float ButtonChargeController::LimitOf(int32_t type) const {
    // Only Minigame has a limit of its own; Adventure and AHO share ChargeTime.
    return type == static_cast<int32_t>(ChargeType::Minigame) ? ChargeTimeMG : ChargeTime;
}

void ButtonChargeController::UpdateChargeCounters() {
    if (vxApplication::IsPaused()) return;
    const float dt = Time::Delta();
    auto fill = [dt](float& value, float limit) {
        // Capped at the limit: 29.99 plus 0.02 with a limit of 30 gives 30. A value already above
        // a limit that has just dropped is left alone, so its fraction can exceed 1.
        if (value < limit) value = std::min(value + dt, limit);
    };
    for (ChargeCounter& counter : ActiveCounters) fill(counter.ChargeValue, LimitOf(counter.Type));
    fill(AdventureChargeCounter, ChargeTime);
    Save();
}

std::string ButtonChargeController::CounterName(Ref<RootObject> level, ChargeType type) {
    std::string name;
    CounterName(level, type, name);
    return name;
}

void ButtonChargeController::CounterName(Ref<RootObject> level, ChargeType type, std::string& name) {
    name.clear();
    // A level named Forest with Minigame gives Forest_mg. Without a level the name is just _mg, so
    // such calls share one counter per type.
    if (level) name += level->Owner().Name();
    name.append("_").append(Suffix(type));
}

ChargeCounter& ButtonChargeController::GetActiveCounter(Ref<RootObject> level, ChargeType type) {
    CounterName(level, type, counterName_);
    const std::string& name = counterName_;
    const auto found = std::find_if(ActiveCounters.begin(), ActiveCounters.end(),
                                    [&name](const ChargeCounter& counter) { return counter.LevelName == name; });
    if (found != ActiveCounters.end()) return *found;
    // The first request for a pair creates its counter, so even asking for a value adds an entry
    // that Save will write. The reference points into the vector and holds only until a counter is
    // next added or removed.
    return ActiveCounters.emplace_back(ChargeCounter{.LevelName = name, .Type = static_cast<int32_t>(type)});
}

float ButtonChargeController::GetChargeValue(Ref<RootObject> level, ChargeType type) {
    // Returns before any lookup, so no counter is created while the cheat is on.
    if (IsCheatOn) return 1;
    if (type == ChargeType::Adventure) return AdventureChargeCounter / ChargeTime;
    const float value = GetActiveCounter(level, type).ChargeValue;
    return value / (type == ChargeType::Minigame ? ChargeTimeMG : ChargeTime);
}

void ButtonChargeController::UseCharge(Ref<RootObject> level, ChargeType type) {
    if (type == ChargeType::Adventure) {
        // The level plays no part here. Nor is the charge checked for being full: that is up to
        // the caller.
        AdventureChargeCounter = 0;
        return;
    }
    GetActiveCounter(level, type).ChargeValue = 0;
    // A Minigame counter is dropped from the list and made anew on the next request, while an AHO
    // counter stays in it at zero.
    if (type == ChargeType::Minigame) RemoveActiveCharge(level, type);
}

void ButtonChargeController::RemoveActiveCharge(Ref<RootObject> level, ChargeType type) {
    const std::string name = CounterName(level, type);
    const auto found = std::find_if(ActiveCounters.begin(), ActiveCounters.end(),
                                    [&name](const ChargeCounter& counter) { return counter.LevelName == name; });
    if (found != ActiveCounters.end()) ActiveCounters.erase(found);
}

float ButtonChargeController::GetChargeTimeByDifficulty(int32_t difficulty) const {
    if (DifficultyChargeTime.empty()) return 30;
    // Has to come before the cast: a negative number turned into size_t would be huge and pick the
    // last entry instead of the first.
    if (difficulty < 0) return static_cast<float>(DifficultyChargeTime.front());
    const size_t index = std::min(static_cast<size_t>(difficulty), DifficultyChargeTime.size() - 1);
    return static_cast<float>(DifficultyChargeTime[index]);
}

void ButtonChargeController::OnDifficultyChanged(GameManager::GameDifficulty newDifficulty,
                                                 GameManager::GameDifficulty /*oldDifficulty*/) {
    // Only the limit changes, not the time gathered: 15 of 30 is half a charge, and after a switch
    // to 120 the same 15 is an eighth.
    ChargeTime = GetChargeTimeByDifficulty(static_cast<int32_t>(newDifficulty));
}

void ButtonChargeController::OnDifficultyMGChanged(GameManager::GameDifficulty newDifficulty,
                                                   GameManager::GameDifficulty /*oldDifficulty*/) {
    ChargeTimeMG = GetChargeTimeByDifficulty(static_cast<int32_t>(newDifficulty));
}

// The arguments are ignored and the flag is read again from the manager, so an event for another
// cheat does no harm to it.
void ButtonChargeController::OnCheat(std::string /*name*/, bool /*on*/) { IsCheatOn = DebugCheatOn(); }

} // namespace VX
