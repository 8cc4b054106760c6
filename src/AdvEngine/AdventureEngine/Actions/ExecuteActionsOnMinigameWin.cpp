/*
 * Subscribes to the win and skip events of the minigame observer on the same object and treats
 * both alike. The first one to come executes the listed zones in order. Without an observer
 * nothing is subscribed and the zones stay untouched.
 */
#include "AdvEngine/AdventureEngine/Actions/ExecuteActionsOnMinigameWin.h"

#include "AdvEngine/AdventureEngine/Actions/advActionMB.h"
#include "AdvEngine/Minigames/Base/MinigameObserver.h"

ENGINE_TYPE(Adv::ExecuteActionsOnMinigameWin, Engine::Component, Actions);

namespace Adv {

void ExecuteActionsOnMinigameWin::OnFirstFrame() {
    observer = Owner().GetComponent<Minigames::MinigameObserver>();
    if (!observer) return;
    observer->OnMinigameWin.Add(this, &ExecuteActionsOnMinigameWin::HandleMinigameEnd);
    observer->OnMinigameSkip.Add(this, &ExecuteActionsOnMinigameWin::HandleMinigameEnd);
}

void ExecuteActionsOnMinigameWin::OnDestroy() {
    if (!observer) return;
    observer->OnMinigameWin.Remove(this, &ExecuteActionsOnMinigameWin::HandleMinigameEnd);
    observer->OnMinigameSkip.Remove(this, &ExecuteActionsOnMinigameWin::HandleMinigameEnd);
}

void ExecuteActionsOnMinigameWin::HandleMinigameEnd(Ref<Minigames::MinigameObserver> /*endedObserver*/) {
    if (bExecuted) return;
    // Set before the zones run, so an event raised from inside Execute cannot run them twice.
    bExecuted = true;
    for (const Ref<advActionMB>& zone : std::vector(Actions)) {
        if (!zone) continue;
        if (zone->CanExecute()) {
            zone->Execute();
        } else {
            // A zone that is not ready is only reported; it gets no second try, as the flag is
            // already set.
            Log::Error("Action cann't be executed: " + zone->Owner().Name(), this);
        }
    }
}

} // namespace Adv
