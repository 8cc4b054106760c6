/*
 * Runs one puzzle's state machine and gives the default win, skip and effect steps. A state change
 * goes through ChangeState, which checks it against IsAllowed, stores it and then tells the
 * listeners. The base class has no puzzle of its own, so starting it leads straight through
 * Started to TryFinish.
 */
#include "AdvEngine/Minigames/Base/MinigameController.h"

#include "AdvEngine/VXEngine/Effects/vxEffect.h"

#include <fmt/format.h>

ENGINE_ENUM(Minigames::MinigameState, NotStarted, Started, TryFinish, Finished, Undefined);
ENGINE_TYPE(Minigames::MinigameController, Engine::Component, WinEffect, SkipEffect);

namespace Minigames {
namespace {

bool IsAllowed(MinigameState from, MinigameState to) {
    using enum MinigameState;
    switch (from) {
    case NotStarted: return to == Started;
    case Started: return to == NotStarted || to == TryFinish || to == Finished;
    case TryFinish: return to == NotStarted || to == Started || to == Finished;
    case Undefined: return to == NotStarted || to == Started;
    // Finished is final: a stop or restart after the win is refused and logged.
    case Finished: return false;
    }
    return false;
}

} // namespace

void MinigameController::ChangeState(MinigameState newState) {
    if (newState == state) return;
    if (!IsAllowed(state, newState)) {
        Log::Error(
            fmt::format("Wrong state change for minigame controller. {} -> {}", EnumName(state), EnumName(newState)),
            this);
        return;
    }
    // Stored before the event, because handlers read the state and may call ChangeState again from
    // inside it.
    state = newState;
    OnGameStateChanged.Raise(this);
}

void MinigameController::SetWinState(bool bWin) {
    if (bWin && state == MinigameState::Started) {
        ChangeState(MinigameState::TryFinish);
    } else if (!bWin && state == MinigameState::TryFinish) {
        ChangeState(MinigameState::Started);
    }
}

void MinigameController::SetMinigameStarted(bool bStarted) {
    ChangeState(bStarted ? MinigameState::Started : MinigameState::NotStarted);
    SetMinigameActive(bStarted);
}

void MinigameController::ResetActiveMinigame() {
    if (!IsActive()) return;
    OnResetProgress();
    SetMinigameActive(true);
}

// The flag can be ignored: after a stop the state is not Started, and CheckWinState acts on
// Started alone.
void MinigameController::SetMinigameActive(bool /*bActive*/) { CheckWinState(); }

void MinigameController::CheckWinState() {
    if (state == MinigameState::Started) ChangeState(MinigameState::TryFinish);
}

Wait MinigameController::Skip() {
    // Set before OnSkip, so an override can already read it; the observer's achievement check
    // reads it later.
    bSkip = true;
    return OnSkip();
}

Wait MinigameController::OnSkip() { return PlayEffect(SkipEffect); }

Wait MinigameController::Win() { return OnWin(); }

Wait MinigameController::OnWin() { return PlayEffect(WinEffect); }

Wait MinigameController::PlayEffect(Ref<VX::vxEffect> effect) {
    if (!effect) return {};
    const Ref<VX::vxEffect> instance = VX::vxEffect::InstantiateEffect(effect, &Owner(), false, false);
    if (!instance) return {};
    return instance->WaitForAnimation();
}

} // namespace Minigames
