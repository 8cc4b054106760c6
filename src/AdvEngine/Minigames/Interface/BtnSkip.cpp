/*
 * Sets how long the skip button charges, when its charge is saved and what a press does. Changes
 * of difficulty, cheats and finished actions lead to Initialize, which works out availability and
 * charge time before the base button sets itself up. A press passes several gates and then skips
 * through the level's observers; the win broadcast is what discharges the button, whether the win
 * was played or skipped.
 */
#include "AdvEngine/Minigames/Interface/BtnSkip.h"

#include "AdvEngine/AdventureEngine/Actions/advActionsManager.h"
#include "AdvEngine/Minigames/Base/MinigameObserver.h"
#include "AdvEngine/VXEngine/Ads/AdsLockObject.h"
#include "AdvEngine/VXEngine/Cheats/CheatsManager.h"
#include "AdvEngine/VXEngine/Input/PlayerCursor.h"
#include "AdvEngine/VXEngine/Interface/MainMenu.h"
#include "AdvEngine/VXEngine/SceneManager/RootObject.h"

#include <algorithm>

ENGINE_TYPE(Minigames::BtnSkip, VX::BtnCharge, DifficultyChargeTimeInSeconds, IsAvailable, CurrentDifficulty, AdsLock);

namespace Minigames {

namespace {

/// Long enough that nothing charges while there is nothing to skip.
constexpr int32_t kIdleChargeSeconds = 36000;
constexpr int32_t kCheatChargeSeconds = 1;

GameManager::GameDifficulty Difficulty() {
    const Ref<GameManager> game = GameManager::Instance();
    // Without a game manager the difficulty counts as Hard.
    return game ? game->GetDifficulty() : GameManager::GameDifficulty::Hard;
}

bool SingleLevelMode() {
    const Ref<GameManager> game = GameManager::Instance();
    return game && game->IsSingleLevelMode();
}

bool DebugCheatOn() {
    const Ref<CheatsManager> cheats = CheatsManager::Instance();
    return cheats && cheats->GetCheatOn(MainMenu::DebugCheat);
}

/// The running minigames of the current level, in the order of its tree.
std::vector<Ref<MinigameObserver>> LevelObservers() {
    const Ref<GameManager> game = GameManager::Instance();
    const Ref<RootObject> level = game ? game->GetCurrentLevel() : nullptr;
    // No level means no observers, so the button is unavailable and a skip does nothing.
    if (!level) return {};
    return level->Owner().GetComponentsInChildren<MinigameObserver>();
}

} // namespace

void BtnSkip::OnCreate() {
    BtnCharge::OnCreate();
    if (!AdsLock) AdsLock = Owner().GetComponent<AdsLockObject>();
    // Held from creation to destruction, unlike the subscriptions in OnEnable, so a win is also
    // heard while the button is disabled.
    MinigameObserver::OnMinigameWinBroadcast.Add(this, &BtnSkip::OnMinigameWin);
}

void BtnSkip::OnDestroy() {
    BtnCharge::OnDestroy();
    MinigameObserver::OnMinigameWinBroadcast.Remove(this, &BtnSkip::OnMinigameWin);
}

void BtnSkip::OnEnable() {
    // Known before the first set-up, so that a button shown on Expert saves nothing.
    CurrentDifficulty = Difficulty();
    BtnCharge::OnEnable();
    GameManager::OnDifficultyChanged.Add(this, &BtnSkip::OnDifficultyChanged);
    Adv::advActionsManager::OnActionExecuteFinish.Add(this, &BtnSkip::OnActionExecuteFinish);
    CheatsManager::OnCheat.Add(this, &BtnSkip::OnCheat);
    CurrentDifficulty = Difficulty();
}

void BtnSkip::OnDisable() {
    BtnCharge::OnDisable();
    GameManager::OnDifficultyChanged.Remove(this, &BtnSkip::OnDifficultyChanged);
    Adv::advActionsManager::OnActionExecuteFinish.Remove(this, &BtnSkip::OnActionExecuteFinish);
    CheatsManager::OnCheat.Remove(this, &BtnSkip::OnCheat);
}

void BtnSkip::Initialize() {
    // With ads enabled the button neither starts discharged nor saves its state.
    if (AdsLock && AdsLock->IsAdsEnabled()) {
        DisableAtStart = false;
        SaveState = false;
        IsDischargeEnabledOnce = false;
        IsDischargeEnabled = false;
    } else {
        // A replay starts charged.
        DisableAtStart = !SingleLevelMode();
    }
    IsAvailable = CheckButtonAvailable();
    ChargeTimeInSeconds = kIdleChargeSeconds;
    if (IsAvailable) {
        // The cheat comes before the authored times, so it works with an empty list too.
        if (DebugCheatOn()) {
            ChargeTimeInSeconds = kCheatChargeSeconds;
        } else if (DifficultyChargeTimeInSeconds.empty()) {
            // Nothing to read a time from: the button keeps the idle time, and the content is at fault.
            Log::Error(Owner().Name() + ": BtnSkip: DifficultyChargeTimeInSeconds is empty!", this);
        } else {
            // The difficulty's number is the index, held within the list: with two entries, a
            // difficulty of 2 reads entry 1.
            const int32_t last = static_cast<int32_t>(DifficultyChargeTimeInSeconds.size()) - 1;
            ChargeTimeInSeconds =
                DifficultyChargeTimeInSeconds[std::clamp(static_cast<int32_t>(Difficulty()), 0, last)];
        }
    }
    BtnCharge::Initialize();
}

void BtnSkip::Save() {
    // Tests the stored difficulty rather than the game's current one, which OnDifficultyChanged
    // relies on.
    if (CurrentDifficulty != GameManager::GameDifficulty::Expert) BtnCharge::Save();
}

void BtnSkip::OnDifficultyChanged(GameManager::GameDifficulty newDifficulty, GameManager::GameDifficulty /*old*/) {
    // Saved while CurrentDifficulty still holds the old value: going from Hard to Expert keeps the
    // charge, and leaving Expert writes nothing.
    Save();
    CurrentDifficulty = newDifficulty;
    Initialize();
}

// The name and state don't matter, as Initialize asks for the debug cheat itself.
void BtnSkip::OnCheat(std::string /*name*/, bool /*on*/) { Initialize(); }

void BtnSkip::OnActionExecuteFinish(Ref<Adv::advAction> /*action*/) {
    const bool available = CheckButtonAvailable();
    // Actions finish often without changing anything skippable; returning here keeps them from
    // setting the charge up again.
    if (available == IsAvailable) return;
    IsAvailable = available;
    // Something became skippable: charge at the difficulty's pace from now on.
    if (available) Initialize();
}

void BtnSkip::OnButtonClick() {
    const Ref<GameManager> game = GameManager::Instance();
    if (!game) return;
    // A hidden cursor alone does not refuse the press; gameplay must be locked as well.
    if (PlayerCursor::IsHided() && game->IsGameplayLocked()) return;
    // Expert allows a skip only in a replay.
    if (game->GetDifficulty() == GameManager::GameDifficulty::Expert && !game->IsSingleLevelMode()) return;
    // A true answer means the lock has taken the press, and nothing is skipped.
    if (AdsLock && AdsLock->OnClick()) return;
    SkipCurrentLevel();
}

void BtnSkip::OnMinigameWin(Ref<MinigameObserver> observer) {
    if (AdsLock && AdsLock->IsAdsEnabled()) return;
    if (!observer) return;
    // A minigame won by play hands the charge on to the next one of the scene.
    if (!observer->bSkipped && IsAvailableOtherMinigame(observer)) return;
    // Reached after a skip, or after a played win with no other minigame left. The new state is
    // set before saving so that the discharge is what gets stored.
    SetState(ButtonChargeStates::Disable);
    Save();
}

bool BtnSkip::CheckButtonAvailable() {
    const std::vector<Ref<MinigameObserver>> observers = LevelObservers();
    return std::any_of(observers.begin(), observers.end(),
                       [](const Ref<MinigameObserver>& observer) { return observer && observer->IsSkipAvailable(); });
}

bool BtnSkip::IsAvailableOtherMinigame(Ref<MinigameObserver> observer) {
    // Walks a copy, so the shared list may change during the calls without upsetting the loop.
    for (const Ref<MinigameObserver>& other : std::vector(MinigameObserver::mObserversList())) {
        if (!other || other == observer || other->IsAHO()) continue;
        if (other->CanActivateMinigame() || other->CanWinMinigame()) return true;
    }
    return false;
}

void BtnSkip::SkipCurrentLevel() {
    const bool all = SingleLevelMode();
    for (const Ref<MinigameObserver>& observer : LevelObservers()) {
        // Asked right before each skip, so in a replay a minigame that an earlier skip made
        // unavailable is passed over.
        if (!observer || !observer->IsSkipAvailable()) continue;
        observer->Skip();
        // A replay skips every minigame of its level at once.
        if (!all) return;
    }
}

} // namespace Minigames
