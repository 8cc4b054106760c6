#pragma once

#include "AdvEngine/Minigames/Pairs/mgPair.h"

namespace QV1 {

/// A card of the apothecary's memory board: dealt locked, it waits its turn and then lifts its cover.
class mgAttomicMemmoryCard : public mgPair {
public:
    /// Seconds the card waits before its cover lifts.
    float delayForReady = 0;

    /// Takes no taps, waits `delay` seconds when there is a wait, and lifts its cover.
    Routine StartFirstAnimation(float delay);
};

} // namespace QV1
