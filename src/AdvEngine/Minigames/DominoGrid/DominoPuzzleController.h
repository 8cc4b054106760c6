#pragma once

#include "AdvEngine/Minigames/Base/MinigameController.h"

#include <vector>

namespace Minigames {
class GridController;
class GridItem;
} // namespace Minigames

namespace Minigames::DominoGrid {

class DominoPuzzleItem;

/// The domino grid: tiles laid on a board must cover every cell of a marked path, each two touching halves on the
/// path matching. It reads the board after every change; the board leaves the win to it (ReachPositionWin off). A
/// skip moves no tile.
class DominoPuzzleController : public MinigameController {
public:
    /// Per cell: the half lying there, and whether the cell is on the path.
    struct DominoCell {
        Ref<DominoPuzzleItem> item;
        bool bPath = false;
    };

    Ref<GridController> Grid;
    /// The cells (x, y), truncated, that must be covered; a point off the board is left out.
    std::vector<Vec2> Path;
    /// Column by column, as the board keeps its cells.
    std::vector<DominoCell> DominoCells;
    int32_t AllConnectionsCount = 0;

    void CheckWinState() override;
    Wait OnSkip() override;

    /// Makes a cell record for every cell of the board and marks the path.
    void Initialize();
    /// Reads which half lies on each cell.
    void UpdateItems();
    void UnconnectAllItems();
    /// Every path cell covered, and every pair of neighbouring path cells holding halves that may touch.
    bool UpdateConnections();
    bool CanConnect(Ref<DominoPuzzleItem> item1, Ref<DominoPuzzleItem> item2);
    void ConnectItems(Ref<DominoPuzzleItem> item1, Ref<DominoPuzzleItem> item2);
    void Grid_OnItemMoved(Ref<GridItem> item);
    void Grid_OnItemsReseted();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFirstFrame() override;

private:
    Routine FirstUpdate();
    int CountX() const;
    int CountY() const;
};

} // namespace Minigames::DominoGrid
