/*
 * Runs a hint button that recharges over time, on top of BtnCharge. A click only sends a request
 * through advHintController; the hint that is broadcast back reaches OnHint, which puts the button
 * into its Click state and sets the locks. Changes of difficulty or cheats save the charge and set
 * the button up again. CurrentDifficulty is the difficulty the present charge belongs to, and Save
 * relies on it.
 */
#include "AdvEngine/AdventureEngine/Hint/HintButton.h"

#include "AdvEngine/AdventureEngine/HO/advHOControllerBase.h"
#include "AdvEngine/AdventureEngine/Hint/HintLocks.h"
#include "AdvEngine/AdventureEngine/Hint/advHintController.h"
#include "AdvEngine/VXEngine/Cheats/CheatsManager.h"
#include "AdvEngine/VXEngine/Interface/MainMenu.h"

ENGINE_TYPE(Adv::HintButton, VX::BtnCharge, DifficultyChargeTimeInSeconds, CurrentDifficulty);

namespace Adv {

namespace {

constexpr int32_t kExpert = static_cast<int32_t>(GameManager::GameDifficulty::Expert);
constexpr int32_t kCheatChargeSeconds = 1;

// Falls back to 0, the first entry of the charge times, when there is no GameManager.
int32_t Difficulty() {
    const Ref<GameManager> game = GameManager::Instance();
    return game ? static_cast<int32_t>(game->GetDifficulty()) : 0;
}

bool DebugCheatOn() {
    const Ref<CheatsManager> cheats = CheatsManager::Instance();
    return cheats && cheats->GetCheatOn(MainMenu::DebugCheat);
}

} // namespace

void HintButton::OnEnable() {
    // Known before the first set-up, so that a button enabled on Expert saves nothing.
    CurrentDifficulty = Difficulty();
    BtnCharge::OnEnable();
    GameManager::OnDifficultyChanged.Add(this, &HintButton::OnDifficultyChanged);
    CheatsManager::OnCheat.Add(this, &HintButton::OnCheat);
    advHintController::OnHint.Add(this, &HintButton::OnHint);
    advHOControllerBase::OnHintBroadcast.Add(this, &HintButton::OnHint);
    CurrentDifficulty = Difficulty();
}

void HintButton::OnDisable() {
    BtnCharge::OnDisable();
    GameManager::OnDifficultyChanged.Remove(this, &HintButton::OnDifficultyChanged);
    CheatsManager::OnCheat.Remove(this, &HintButton::OnCheat);
    advHintController::OnHint.Remove(this, &HintButton::OnHint);
    advHOControllerBase::OnHintBroadcast.Remove(this, &HintButton::OnHint);
}

void HintButton::OnButtonClick() {
    // The answer, not the press, changes the button: a press that nothing answers spends nothing.
    if (HintLocks::PressIgnored(/*checkGameplayLock=*/true)) return;
    advHintController::HintRequest();
}

void HintButton::OnHint(Ref<SceneObject> target, Ref<SceneObject> /*item*/, bool /*bMove*/) {
    // During automatic play neither the charge nor the locks are touched.
    if (HintLocks::AutoPlayRunning()) return;
    // Set before the change to Click, so that the flag is already in place when that state is
    // entered. Any broadcast hint arrives here, not just one this button asked for.
    IsDischargeEnabledOnce = HintLocks::SpendsCharge(target);
    StopButtonRoutines();
    SetState(ButtonChargeStates::Click);
    HintLocks::LockFor(target);
}

void HintButton::Initialize() {
    const int32_t difficulty = Difficulty();
    // The cheat overrides the table with 1 second. Otherwise the difficulty is the index: with
    // times 30, 60, 90, difficulty 1 gives 60. An index outside the table leaves the charge time
    // as it was.
    if (DebugCheatOn()) {
        ChargeTimeInSeconds = kCheatChargeSeconds;
    } else if (difficulty >= 0 && difficulty < static_cast<int32_t>(DifficultyChargeTimeInSeconds.size())) {
        ChargeTimeInSeconds = DifficultyChargeTimeInSeconds[difficulty];
    }
    if (difficulty != kExpert) {
        BtnCharge::Initialize();
        return;
    }
    // On Expert the base set-up is skipped, and running routines are stopped so that none of them
    // changes the Disable state afterwards.
    StopButtonRoutines();
    SetState(ButtonChargeStates::Disable);
}

void HintButton::Save() {
    if (CurrentDifficulty != kExpert) BtnCharge::Save();
}

void HintButton::OnDifficultyChanged(GameManager::GameDifficulty newDifficulty,
                                     GameManager::GameDifficulty /*oldDifficulty*/) {
    // Saved while CurrentDifficulty still holds the old value: going from Hard to Expert keeps the
    // charge, and leaving Expert writes nothing. Initialize then reads the difficulty from
    // GameManager, not from the argument.
    Save();
    CurrentDifficulty = static_cast<int32_t>(newDifficulty);
    Initialize();
}

// Reacts to every cheat, whatever its name, since Initialize looks up the debug cheat itself.
void HintButton::OnCheat(std::string /*name*/, bool /*on*/) {
    Save();
    Initialize();
}

// Does not look at the difficulty. On Expert the button can be shown ready, but OnButtonClick
// still ignores the press.
void HintButton::SetHintButtonEnabled(bool enabled) {
    StopButtonRoutines();
    SetState(enabled ? ButtonChargeStates::Enable : ButtonChargeStates::Disable);
}

} // namespace Adv
