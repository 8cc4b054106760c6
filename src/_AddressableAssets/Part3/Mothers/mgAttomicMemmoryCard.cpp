/*
 * Switches clicks off before the wait, so the card cannot be tapped while it is still covered. A
 * delay of zero or less goes straight to the unlock animation and leaves delayForReady as it was.
 */
#include "_AddressableAssets/Part3/Mothers/mgAttomicMemmoryCard.h"

ENGINE_TYPE(QV1::mgAttomicMemmoryCard, Minigames::mgPair, delayForReady);

namespace QV1 {

Routine mgAttomicMemmoryCard::StartFirstAnimation(float delay) {
    ListenClick(false);
    if (delay > 0) {
        delayForReady = delay;
        co_await Seconds(delay);
    }
    co_await StartUnlockAnimation();
}

} // namespace QV1
