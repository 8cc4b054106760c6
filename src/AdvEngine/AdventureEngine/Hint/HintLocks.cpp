/*
 * Holds the rules that the hint buttons share, as free functions without state of their own.
 * PressIgnored is asked before a request goes out; AutoPlayRunning, SpendsCharge and LockFor are
 * used when the answer arrives.
 */
#include "AdvEngine/AdventureEngine/Hint/HintLocks.h"

#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionMB.h"
#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/Input/PlayerCursor.h"
#include "AdvEngine/VXEngine/Test/advAutoPlay.h"

namespace Adv::HintLocks {

namespace {

constexpr float kGameplaySeconds = 1.5f;
constexpr float kGameplaySecondsWithItem = 2.5f;
constexpr float kButtonsExtraSeconds = 0.5f;

// Null at any missing link: no target, no zone on it, or no action in the zone.
Ref<advAction> ActionOf(Ref<SceneObject> target) {
    if (!target) return nullptr;
    const Ref<advActionMB> zone = target->GetComponent<advActionMB>();
    return zone ? zone->Action() : nullptr;
}

} // namespace

bool SpendsCharge(Ref<SceneObject> target) {
    const Ref<advAction> action = ActionOf(target);
    // A target without an action, or no target at all, counts as a full hint and spends the
    // charge.
    return !action || action->IsImportant() || action->IsLowImportant();
}

void LockFor(Ref<SceneObject> target) {
    const Ref<GameManager> game = GameManager::Instance();
    if (!game) return;
    const Ref<advAction> action = ActionOf(target);
    const float seconds = action && action->UseItem() ? kGameplaySecondsWithItem : kGameplaySeconds;
    game->LockGameplayForAWhile(seconds);
    // Buttons get 1.5 + 0.5 = 2 seconds, or 2.5 + 0.5 = 3 with an item.
    game->LockButtonsForAWhile(seconds + kButtonsExtraSeconds);
}

bool AutoPlayRunning() {
    const Ref<advAutoPlay> autoPlay = advAutoPlay::Instance();
    return autoPlay && autoPlay->IsEnabled;
}

bool PressIgnored(bool checkGameplayLock) {
    const Ref<GameManager> game = GameManager::Instance();
    if (!game) return true;
    if (game->GetDifficulty() == GameManager::GameDifficulty::Expert) return true;
    // With a visible pointer the press goes through even if gameplay is locked. With a hidden one,
    // passing false ignores the press outright, and passing true ignores it only during a gameplay
    // lock.
    if (PlayerCursor::IsHided()) return !checkGameplayLock || game->IsGameplayLocked();
    return false;
}

} // namespace Adv::HintLocks
