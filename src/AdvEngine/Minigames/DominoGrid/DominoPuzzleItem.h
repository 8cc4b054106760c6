#pragma once

#include "AdvEngine/Game.h"

#include <vector>

namespace Minigames::DominoGrid {

/// One cell-sized half of a domino tile on a domino grid: its symbol, and the other half of its tile.
class DominoPuzzleItem : public Engine::Component {
public:
    /// The half's symbol (its pips); equal kinds may touch.
    int32_t Kind = 0;
    Ref<DominoPuzzleItem> SecondPart;
    /// Further halves this half may touch whatever their kind.
    std::vector<Ref<DominoPuzzleItem>> Neightbours;
    /// Shown while the half touches a matching half of another tile on the path.
    Ref<SceneObject> ConnectedEffect;

    void Connect();
    void Unconnect();
};

} // namespace Minigames::DominoGrid
