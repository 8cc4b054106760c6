/*
 * Reads the pipe tiles off a grid into PlacedItems, floods them through PipeRules::Flood and turns
 * the result into a win state. The first update, a moved item, a finished turn and a grid reset
 * all end with UpdateConnections and then CheckWinState, which only reads the wet flags the flood
 * has left. UpdateItems has to run before them when tiles may have changed cells, as it rebuilds
 * PlacedItems and CheckPoints; a turn in place does without it. A skip floods again and then hands
 * over to the base class.
 */
#include "AdvEngine/Minigames/PipePuzzle/PipePuzzleController.h"

#include "AdvEngine/Minigames/Grid/GridController.h"
#include "AdvEngine/Minigames/Grid/GridItem.h"
#include "AdvEngine/Minigames/PipePuzzle/PipePuzzleItem.h"
#include "AdvEngine/Minigames/PipePuzzle/PipeRules.h"
#include "AdvEngine/VXEngine/Sound/SoundComponent.h"

#include <algorithm>

ENGINE_ENUM(Minigames::PipePuzzleController::ConnectDirection, StartToEnd, Both);
ENGINE_TYPE(Minigames::PipePuzzleController, Minigames::MinigameController, Grid, StartPoint, EndPoint,
            AdditionalPoints, PipePuzzleID, Direction, ConnectingSound);

namespace Minigames {

void PipePuzzleController::OnCreate() {
    MinigameController::OnCreate();
    if (!Grid) {
        Log::Error("PipePuzzleController " + Owner().Name() + ": no Grid to read the pipes from", this);
        return;
    }
    // The board's cell counts are final once it has made its cells.
    Grid->Initialize();
    const size_t cells = static_cast<size_t>(CountX()) * static_cast<size_t>(CountY());
    // Sized once, here. If the grid's counts later give another size, UpdateItems only empties the
    // check points and UpdatePath floods nothing.
    PlacedItems.assign(cells, nullptr);
    Map.assign(cells, PipeRules::kUnreached);
}

void PipePuzzleController::OnEnable() {
    MinigameController::OnEnable();
    if (Grid) {
        Grid->OnItemMoved.Add(this, &PipePuzzleController::Grid_OnItemMoved);
        Grid->OnItemsReseted.Add(this, &PipePuzzleController::Grid_OnItemsReseted);
    }
    // The event is static, so turns of another puzzle's tiles arrive here too; they only repeat
    // the flood over this puzzle's own tiles.
    PipePuzzleItem::OnRotateEnd.Add(this, &PipePuzzleController::OnItemRotateEnd);
}

void PipePuzzleController::OnDisable() {
    if (Grid) {
        Grid->OnItemMoved.Remove(this, &PipePuzzleController::Grid_OnItemMoved);
        Grid->OnItemsReseted.Remove(this, &PipePuzzleController::Grid_OnItemsReseted);
    }
    PipePuzzleItem::OnRotateEnd.Remove(this, &PipePuzzleController::OnItemRotateEnd);
    MinigameController::OnDisable();
}

void PipePuzzleController::OnFirstFrame() {
    MinigameController::OnFirstFrame();
    StartRoutine(FirstUpdate());
}

Routine PipePuzzleController::FirstUpdate() {
    // The tiles have stood on the board and taken their turns by then.
    co_await NextFrame();
    UpdateItems();
    UpdateConnections(/*bStart=*/true);
    CheckWinState();
}

// Clamped at zero because the counts are cast to size_t, where a negative one would become huge.
int PipePuzzleController::CountX() const { return Grid ? std::max(Grid->CellCountX, 0) : 0; }
int PipePuzzleController::CountY() const { return Grid ? std::max(Grid->CellCountY, 0) : 0; }

Ref<PipePuzzleItem> PipePuzzleController::TileAt(int x, int y) const {
    // Only the whole index is tested. With CountY 4, (1, 5) would land on index 9, which is cell
    // (2, 1), so callers pass cells that CellOf has accepted.
    const size_t index = static_cast<size_t>(x) * static_cast<size_t>(CountY()) + static_cast<size_t>(y);
    return index < PlacedItems.size() ? PlacedItems[index] : nullptr;
}

// Reading the board.

void PipePuzzleController::UpdateItems() {
    CheckPoints.clear();
    if (!Grid || PlacedItems.size() != static_cast<size_t>(CountX()) * static_cast<size_t>(CountY())) return;
    for (int x = 0; x < CountX(); ++x) {
        for (int y = 0; y < CountY(); ++y) {
            Ref<PipePuzzleItem>& tile =
                PlacedItems[static_cast<size_t>(x) * static_cast<size_t>(CountY()) + static_cast<size_t>(y)];
            tile = nullptr;
            const Ref<GridItem> item = Grid->GetItemAtGrid(x, y);
            if (!item) continue;
            // An item may carry several pipes; the first with this puzzle's id stands for the
            // cell, and a cell with none counts as empty.
            for (const Ref<PipePuzzleItem>& pipe : item->Owner().GetComponents<PipePuzzleItem>()) {
                if (pipe->PipePuzzleID != PipePuzzleID) continue;
                tile = pipe;
                break;
            }
            if (!tile) continue;
            tile->Save();
            tile->UpdateConnectionsProperties();
            if (tile->IsCheckPoint) CheckPoints.push_back(tile);
        }
    }
    const PipeRules::Layout board(CountX(), CountY());
    for (const Vec2& point : AdditionalPoints) {
        const std::optional<PipeRules::Cell> cell = PipeRules::CellOf(board, point);
        if (!cell) continue;
        const Ref<PipePuzzleItem> tile = TileAt(cell->x, cell->y);
        // An empty cell must still be filled; a tile already listed is wanted once.
        if (!tile) {
            CheckPoints.push_back(nullptr);
        } else if (std::ranges::find(CheckPoints, tile) == CheckPoints.end()) {
            CheckPoints.push_back(tile);
        }
    }
}

// Water.

void PipePuzzleController::UnconnectAllItems() {
    for (const Ref<PipePuzzleItem>& tile : PlacedItems) {
        if (!tile || !tile->Connected()) continue;
        ++ConnectedCountPrev;
        tile->SetConnected(false);
    }
}

void PipePuzzleController::UpdateConnections(bool bStart) {
    ConnectedCountPrev = 0;
    ConnectedCount = 0;
    // Drying comes first: it counts the old wet tiles into ConnectedCountPrev, and the flood
    // counts only tiles it finds dry. A tile that stays wet therefore loses its look and gets it
    // anew.
    UnconnectAllItems();
    UpdateForwardPath();
    if (Direction == ConnectDirection::Both) UpdateBackwardPath();
    // Only the totals are compared: going from 3 wet tiles to 5 plays the sound, while losing 2
    // and gaining 2 others does not.
    if (!bStart && ConnectedCountPrev < ConnectedCount) ConnectSound();
}

void PipePuzzleController::UpdateForwardPath() {
    UpdatePath(StartPoint, EndPoint);
    const std::optional<PipeRules::Cell> end = PipeRules::CellOf(PipeRules::Layout(CountX(), CountY()), EndPoint);
    const Ref<PipePuzzleItem> tile = end ? TileAt(end->x, end->y) : nullptr;
    // Read before any backward flood, which starts at the end cell and wets its tile even when no
    // water arrives from the start.
    IsConnected = tile && tile->Connected();
}

void PipePuzzleController::UpdateBackwardPath() { UpdatePath(EndPoint, StartPoint); }

void PipePuzzleController::UpdatePath(Vec2 start, Vec2 end) {
    PipeRules::Layout layout(CountX(), CountY());
    if (PlacedItems.size() != layout.Size()) return;
    for (size_t i = 0; i < PlacedItems.size(); ++i) {
        if (!PlacedItems[i]) continue;
        layout.sides[i] = PlacedItems[i]->ConnectionProperties;
        // Water from an earlier flood goes in as already connected, so a backward flood adds only
        // the tiles it newly wets to ConnectedCount.
        layout.connected[i] = PlacedItems[i]->Connected();
    }
    ConnectedCount += PipeRules::Flood(layout, Map, PipeRules::CellOf(layout, start), PipeRules::CellOf(layout, end));
    for (size_t i = 0; i < PlacedItems.size(); ++i) {
        if (PlacedItems[i] && layout.connected[i]) PlacedItems[i]->SetConnected(true);
    }
}

void PipePuzzleController::ConnectSound() {
    if (ConnectingSound && !ConnectingSound->bStartPlaying) ConnectingSound->PlayMe();
}

void PipePuzzleController::CheckWinState() {
    if (!IsActive()) return;
    // An empty list passes, leaving the end cell alone to decide; a null entry, from an additional
    // point on an empty cell, blocks the win.
    const bool everyPointWet =
        std::ranges::all_of(CheckPoints, [](const Ref<PipePuzzleItem>& tile) { return tile && tile->Connected(); });
    SetWinState(IsConnected && everyPointWet);
}

// Reactions.

void PipePuzzleController::Grid_OnItemMoved(Ref<GridItem> /*item*/) {
    UpdateItems();
    UpdateConnections(/*bStart=*/false);
    CheckWinState();
}

void PipePuzzleController::OnItemRotateEnd(Ref<PipePuzzleItem> /*item*/) {
    UpdateConnections(/*bStart=*/false);
    CheckWinState();
}

void PipePuzzleController::Grid_OnItemsReseted() {
    UpdateItems();
    // PlacedItems is reread first so that the tiles now on the board are the ones reset. Each
    // Reset also refreshes the tile's open sides, which the flood below needs.
    for (const Ref<PipePuzzleItem>& tile : std::vector(PlacedItems)) {
        if (tile) tile->Reset();
    }
    UpdateConnections(/*bStart=*/false);
    CheckWinState();
}

Wait PipePuzzleController::OnSkip() {
    for (const Ref<PipePuzzleItem>& tile : std::vector(PlacedItems)) {
        if (tile && tile->UseOnSkip) tile->SetSkipRotation();
    }
    // SetSkipRotation has already refreshed the sides, so this flood shows the water for the new
    // angles before the base skip goes on.
    UpdateConnections(/*bStart=*/false);
    return MinigameController::OnSkip();
}

} // namespace Minigames
