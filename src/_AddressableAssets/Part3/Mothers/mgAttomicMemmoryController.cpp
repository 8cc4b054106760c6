/*
 * Deals the memory board, staggers the lifting of the covers and runs Action at the end.
 * MinigameRun starts one routine per card and one more that tests the board after them. Completion
 * arrives through the OnGameCompleted event, which is listened to while the component is enabled,
 * and skipping calls RunAction directly.
 */
#include "_AddressableAssets/Part3/Mothers/mgAttomicMemmoryController.h"

#include "AdvEngine/AdventureEngine/Actions/advActionMB.h"
#include "Engine/Motion/Animator.h"
#include "_AddressableAssets/Part3/Mothers/mgAttomicMemmoryCard.h"

ENGINE_TYPE(QV1::mgAttomicMemmoryController, Minigames::mgPairsController, ruchkaAnimation, Action, SameItemsCount);

namespace QV1 {

void mgAttomicMemmoryController::OnEnable() {
    mgPairsController::OnEnable();
    OnGameCompleted.Add(this, &mgAttomicMemmoryController::CheckGameCompleted);
}

void mgAttomicMemmoryController::OnDisable() {
    OnGameCompleted.Remove(this, &mgAttomicMemmoryController::CheckGameCompleted);
    mgPairsController::OnDisable();
}

void mgAttomicMemmoryController::MinigameRun() {
    // A deal still on the board goes first, so that no place holds two cards of one name.
    if (!items.empty()) mgPairsController::OnResetProgress();
    ShuffleItems(SameItemsCount);
    for (size_t i = 0; i < items.size(); ++i) {
        const Ref<mgAttomicMemmoryCard> card =
            items[i] ? items[i]->Owner().GetComponent<mgAttomicMemmoryCard>() : Ref<mgAttomicMemmoryCard>();
        if (!card) {
            Log::Error("mgAttomicMemmoryController " + Owner().Name() + ": card " + std::to_string(i) +
                           " is no mgAttomicMemmoryCard",
                       this);
            // The index still counts, so the cards after this one keep their own delays.
            continue;
        }
        card->StartRoutine(card->StartFirstAnimation(CoverDelay(i)));
    }
    // The test comes one step after the last card's start: with 32 cards the last begins at 1.31
    // seconds and the test runs at 1.32.
    StartRoutine(CheckAfterCovers(CoverDelay(items.size())));
}

Routine mgAttomicMemmoryController::CheckAfterCovers(float seconds) {
    co_await Seconds(seconds);
    CheckWinState();
}

void mgAttomicMemmoryController::CheckGameCompleted(Ref<mgPairsController> /*controller*/) { RunAction(); }

Wait mgAttomicMemmoryController::OnSkip() {
    RunAction();
    return mgPairsController::OnSkip();
}

void mgAttomicMemmoryController::RunAction() {
    if (!Action) {
        Log::Error("mgAttomicMemmoryController " + Owner().Name() + ": Action is not set", this);
        return;
    }
    Action->Execute();
}

} // namespace QV1
