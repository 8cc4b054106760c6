#pragma once

#include "AdvEngine/Game.h"

#include <vector>

namespace Minigames {

class GravityLabyrinthItem;

/// A place of the labyrinth where a piece can rest. Its neighbours are the places a piece can roll to from here;
/// which of them lies below depends on how the board is turned.
class GravityLabyrinthPoint : public Component {
public:
    std::vector<Ref<GravityLabyrinthPoint>> NeighboringPoints;
    /// The piece resting here.
    Ref<GravityLabyrinthItem> CurrentItem;
    /// The piece falling here.
    Ref<GravityLabyrinthItem> MoveToPointItem;

    /// No piece rests here or falls here.
    bool IsFree() const { return !CurrentItem && !MoveToPointItem; }
};

} // namespace Minigames
