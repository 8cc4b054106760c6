/*
 * Judges a board of rotation items and switches their turning on and off. A static broadcast
 * reports the end of a turn, and a frame later CheckWinState reads every item's own result and
 * passes win or no win to the base class. Activation goes through the same check, so a board that
 * already shows its targets wins without a turn.
 */
#include "AdvEngine/Minigames/Rotation/mgRotationController.h"

#include "AdvEngine/Minigames/Rotation/mgRotationItem.h"

#include <fmt/format.h>

#include <algorithm>

ENGINE_TYPE(Minigames::mgRotationController, Minigames::MinigameController, Items, AllowRotateAlways);

namespace Minigames {
namespace {

constexpr float kSkipTurnSeconds = 0.5f;

} // namespace

void mgRotationController::OnFirstFrame() {
    MinigameController::OnFirstFrame();
    // An item that is gone cannot be turned: the board is judged by the others, and can still be skipped.
    for (size_t i = 0; i < Items.size(); ++i) {
        if (Items[i]) continue;
        Log::Error(fmt::format("mgRotationController {}: item {} is not set", Owner().Name(), i), this);
    }
}

void mgRotationController::OnEnable() {
    MinigameController::OnEnable();
    mgRotationItem::OnRotateEndBroadcast.Add(this, &mgRotationController::OnRotateEnd);
}

void mgRotationController::OnDisable() {
    mgRotationItem::OnRotateEndBroadcast.Remove(this, &mgRotationController::OnRotateEnd);
    MinigameController::OnDisable();
}

void mgRotationController::OnRotateEnd(Ref<mgRotationItem> /*item*/) { StartRoutine(CheckWinStateLater()); }

Routine mgRotationController::CheckWinStateLater() {
    co_await NextFrame();
    CheckWinState();
}

bool mgRotationController::CheckCompleted() {
    // A missing item counts as completed: with one of three unset, the other two decide.
    return std::ranges::all_of(Items, [](const Ref<mgRotationItem>& item) { return !item || item->IsCompleted(); });
}

void mgRotationController::CheckWinState() {
    // The check runs a frame after the turn's end, and the board may have been deactivated by
    // then.
    if (!IsActive()) return;
    const bool win = CheckCompleted();
    SetWinState(win);
    if (!win || AllowRotateAlways) return;
    for (const Ref<mgRotationItem>& item : Items) {
        if (item) item->SetIsActive(false);
    }
}

void mgRotationController::SetMinigameActive(bool bActive) { StartRoutine(ActivateItems(bActive)); }

Routine mgRotationController::ActivateItems(bool active) {
    co_await NextFrame();
    for (const Ref<mgRotationItem>& item : Items) {
        if (!item) continue;
        // With AllowRotateAlways the items stay turnable even when the board is deactivated.
        item->SetIsActive(active || AllowRotateAlways);
        // Each item tests itself anew before CheckWinState below reads the results.
        item->CheckCompleted();
    }
    if (active) CheckWinState();
}

Wait mgRotationController::OnSkip() {
    for (const Ref<mgRotationItem>& item : Items) {
        if (item) item->RotateToTargetAngle(kSkipTurnSeconds);
    }
    // All items turn at the same time, so one turn's length is enough to wait; a skip effect, when
    // set, decides the wait instead.
    if (SkipEffect) return PlayEffect(SkipEffect);
    return Seconds(kSkipTurnSeconds);
}

void mgRotationController::OnResetProgress() {
    for (const Ref<mgRotationItem>& item : Items) {
        if (item) item->Reset();
    }
}

} // namespace Minigames
