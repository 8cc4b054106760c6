/*
 * Finds the side on which a neighbour touches a place, from which of the two lists holds it and
 * how the place lies.
 */
#include "AdvEngine/Minigames/DominoSwap/DominoPlace.h"

#include <algorithm>

ENGINE_TYPE(Minigames::DominoSwap::DominoPlace, Minigames::SwapObjectPlace, Orientation, Neighbours1, Neighbours2, Dual,
            TargetItem);
ENGINE_ENUM(Minigames::DominoSwap::ItemOrientation, Horizontal, Vertical);
ENGINE_ENUM(Minigames::DominoSwap::Direction, None, Left, Right, Up, Down);

namespace Minigames::DominoSwap {

Direction DominoPlace::GetDirectionToPlace(Ref<DominoPlace> other) const {
    const bool horizontal = Orientation == ItemOrientation::Horizontal;
    // Neighbours1 is searched first and wins if both hold `other`. In a vertical place a match
    // here gives Up.
    if (std::ranges::find(Neighbours1, other) != Neighbours1.end()) return horizontal ? Direction::Left : Direction::Up;
    if (std::ranges::find(Neighbours2, other) != Neighbours2.end())
        return horizontal ? Direction::Right : Direction::Down;
    return Direction::None;
}

} // namespace Minigames::DominoSwap
