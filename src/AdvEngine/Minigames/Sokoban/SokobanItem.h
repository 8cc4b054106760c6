#pragma once

#include "AdvEngine/Game.h"

#include <vector>

namespace Minigames {

class SokobanCell;

/// Something that stands on a sokoban cell and moves from cell to cell: a crate, or the figure itself.
class SokobanItem : public Component {
public:
    /// Where the item starts, and where a reset puts it.
    Ref<SokobanCell> InitCell;
    /// The point brought onto a cell's align point; the item's own object when unset.
    Ref<SceneObject> AlignPoint;
    /// The undo history: the cell the item stood on at each recorded move, the last one last.
    std::vector<Ref<SokobanCell>> PrevCells;

    Ref<SokobanCell> CurrentCell() const { return _currentCell; }
    void SetCurrentCell(Ref<SokobanCell> cell) { _currentCell = cell; }

    /// Puts the item on the cell, align point on align point.
    void AlignByCell(Ref<SokobanCell> cell);

protected:
    void OnCreate() override;

private:
    Ref<SokobanCell> _currentCell;
};

/// The figure the player moves; it pushes the other items.
class SokobanPlayer : public SokobanItem {};

} // namespace Minigames
