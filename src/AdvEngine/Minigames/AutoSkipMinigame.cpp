/*
 * Skips a minigame one second after its observer reports it active, holding gameplay locked during
 * the wait. Creation finds the observer and subscribes, activation starts the delayed routine, and
 * destruction unsubscribes. Without an observer an error is logged and nothing is skipped.
 */
#include "AdvEngine/Minigames/AutoSkipMinigame.h"

#include "AdvEngine/Minigames/Base/MinigameObserver.h"
#include "AdvEngine/VXEngine/Application/GameManager.h"

ENGINE_TYPE(Minigames::AutoSkipMinigame, Engine::Component, Observer);

namespace Minigames {

void AutoSkipMinigame::OnCreate() {
    if (!Observer) Observer = Owner().GetComponent<MinigameObserver>();
    if (!Observer) {
        Log::Error(Owner().Name() + ":: AutoSkipMinigame:: Observer is not founded!", this);
        return;
    }
    Observer->OnMinigameActivated.Add(this, &AutoSkipMinigame::HandleActivated);
}

void AutoSkipMinigame::OnDestroy() {
    if (Observer) Observer->OnMinigameActivated.Remove(this, &AutoSkipMinigame::HandleActivated);
}

void AutoSkipMinigame::HandleActivated(Ref<MinigameObserver> observer) {
    if (observer) StartRoutine(DelayedSkip(observer));
}

Routine AutoSkipMinigame::DelayedSkip(Ref<MinigameObserver> observer) {
    // The lock and the unlock pass the same holder. The manager is looked up again after the wait,
    // not kept across it.
    const Ref<SceneObject> holder(&Owner());
    if (const Ref<GameManager> game = GameManager::Instance()) game->SetGameplayLocked(true, holder, true);
    co_await Seconds(1);
    if (const Ref<GameManager> game = GameManager::Instance()) game->SetGameplayLocked(false, holder, true);
    // Skip does nothing while the minigame cannot be won yet.
    if (observer) observer->Skip();
}

} // namespace Minigames
