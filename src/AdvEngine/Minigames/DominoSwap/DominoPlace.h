#pragma once

#include "AdvEngine/Minigames/DominoSwap/DominoRules.h"
#include "AdvEngine/Minigames/Swap/SwapObjectPlace.h"

namespace Minigames::DominoSwap {

/// A place of the domino swap, laid horizontally or vertically, with the places that touch each of its two ends.
/// Neighbours list each other: a place is in the list of each of its neighbours.
class DominoPlace : public SwapObjectPlace {
public:
    ItemOrientation Orientation = ItemOrientation::Horizontal;
    /// Touching its first end: left of a horizontal place, above a vertical one.
    std::vector<Ref<DominoPlace>> Neighbours1;
    /// Touching its second end: right of a horizontal place, below a vertical one.
    std::vector<Ref<DominoPlace>> Neighbours2;
    /// Only a double connects here.
    bool Dual = false;
    /// The domino that belongs here, where a skip puts it.
    Ref<SwapObject> TargetItem;

    /// The side of this place that `other` touches; None when it is no neighbour.
    Direction GetDirectionToPlace(Ref<DominoPlace> other) const;
};

} // namespace Minigames::DominoSwap
