#pragma once

#include "AdvEngine/Minigames/Base/MinigameController.h"

#include <vector>

namespace VX {
class SoundComponent;
}

namespace Minigames {

class GridController;
class GridItem;
class PipePuzzleItem;

/// The pipe puzzle: water from a start cell to an end cell through the pipe tiles standing on a board. After every
/// change of the board or turn of a tile it floods the tiles from the start, shows water in those it reaches, and is
/// solved once the end cell and every check point have water. The board leaves the win to it (ReachPositionWin off).
/// Several puzzles may share a scene: tiles belong to the one with their PipePuzzleID.
class PipePuzzleController : public MinigameController {
public:
    enum class ConnectDirection : int32_t { StartToEnd = 1, Both = 2 };

    Ref<GridController> Grid;
    /// Cells (x, y), truncated; off the board they name no cell.
    Vec2 StartPoint{0, 0};
    Vec2 EndPoint{0, 0};
    /// Cells whose tiles must have water.
    std::vector<Vec2> AdditionalPoints;
    int32_t PipePuzzleID = 0;
    /// Both: water also spreads back from the end cell.
    ConnectDirection Direction = ConnectDirection::StartToEnd;
    /// Played when more tiles have water than before.
    Ref<VX::SoundComponent> ConnectingSound;

    /// The puzzle's tile on each cell, column by column, as Grid holds them.
    std::vector<Ref<PipePuzzleItem>> PlacedItems;
    /// Wave numbers of the last flood.
    std::vector<int32_t> Map;
    /// Tiles that must have water; an empty entry never has.
    std::vector<Ref<PipePuzzleItem>> CheckPoints;
    /// The end cell's tile has water.
    bool IsConnected = false;
    int32_t ConnectedCountPrev = 0;
    int32_t ConnectedCount = 0;

    void CheckWinState() override;
    Wait OnSkip() override;
    /// Nothing: the board's reset resets the tiles.
    void OnResetProgress() override {}

    /// Reads which tile stands on each cell, and the check points.
    void UpdateItems();
    /// Dries every tile and floods again; `bStart` for the first time, which plays no sound.
    void UpdateConnections(bool bStart);
    void UpdateForwardPath();
    void UpdateBackwardPath();
    void UpdatePath(Vec2 start, Vec2 end);
    void UnconnectAllItems();
    void ConnectSound();

    void Grid_OnItemMoved(Ref<GridItem> item);
    void Grid_OnItemsReseted();
    void OnItemRotateEnd(Ref<PipePuzzleItem> item);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFirstFrame() override;

private:
    Routine FirstUpdate();
    Ref<PipePuzzleItem> TileAt(int x, int y) const;
    int CountX() const;
    int CountY() const;
};

} // namespace Minigames
