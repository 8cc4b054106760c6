#pragma once

#include "AdvEngine/Minigames/Grid/GridItem.h"

#include <vector>

namespace Minigames {

/// A grid item of irregular shape: a top object that is dragged, saved and placed, and one-cell children at their
/// offsets inside it. The board's cells hold the children, so every covered cell is seen, while moves and swaps treat
/// the whole shape as one item. A domino tile is one, its two halves the children.
class GridItemComposite : public GridItem {
public:
    /// The top object; none on the top object itself.
    Ref<GridItem> Parent;
    /// On the top object: its children. Each child's X, Y hold its offset in cells from the top object's origin.
    std::vector<Ref<GridItemComposite>> Childs;

    /// Places the children at their offsets, then loads and places the shape; a child does nothing of its own.
    void Initialize() override;
    /// Walks the cells the children cover (the top object), or its own origin cell (a child).
    bool DoActionWithItemInGrid(int X0, int Y0, const CellAction& action) override;
    bool IsSameItem(Ref<GridItem> gridItem) override;
    Ref<GridItem> GetItem() override;
    void SetPositionToGrid(int X, int Y) override;
    /// The child's offset: its own cell less the top object's cell.
    void SetChildPosition(int ParentPosX, int ParentPosY);

protected:
    void OnCreate() override;
};

} // namespace Minigames
