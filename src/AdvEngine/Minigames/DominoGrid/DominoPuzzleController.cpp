/*
 * Judges a domino board from its own record of the cells, DominoCells, which is laid out like the
 * board. Initialize sizes the record and marks the path, UpdateItems copies in the halves now
 * lying on the board, and UpdateConnections hands both to DominoRules::Judge, which lights joints
 * through callbacks and returns whether the puzzle is solved. Each move or reset on the grid
 * repeats the last two steps in that order, since judging reads the record and not the board.
 */
#include "AdvEngine/Minigames/DominoGrid/DominoPuzzleController.h"

#include "AdvEngine/Minigames/DominoGrid/DominoPuzzleItem.h"
#include "AdvEngine/Minigames/DominoGrid/DominoRules.h"
#include "AdvEngine/Minigames/Grid/GridController.h"
#include "AdvEngine/Minigames/Grid/GridItem.h"

#include <fmt/format.h>

#include <algorithm>

ENGINE_TYPE(Minigames::DominoGrid::DominoPuzzleController, Minigames::MinigameController, Grid, Path,
            AllConnectionsCount);

namespace Minigames::DominoGrid {

void DominoPuzzleController::OnCreate() {
    Initialize();
    MinigameController::OnCreate();
}

// A missing grid or a negative count reads as 0, so the products cast to size_t elsewhere cannot
// wrap to a huge size.
int DominoPuzzleController::CountX() const { return Grid ? std::max(Grid->CellCountX, 0) : 0; }
int DominoPuzzleController::CountY() const { return Grid ? std::max(Grid->CellCountY, 0) : 0; }

void DominoPuzzleController::Initialize() {
    if (!Grid) {
        Log::Error("DominoPuzzleController " + Owner().Name() + ": no Grid to read the tiles from", this);
        return;
    }
    // The board's cell counts are final once it has made its cells.
    Grid->Initialize();
    const DominoRules::Board board{CountX(), CountY()};
    // Assigning replaces the old records, so a second call starts with no path marked. On a board
    // of 3 by 4 there are 12 records, and the path point (1.8, 2) becomes cell (1, 2) at index 1 *
    // 4 + 2 = 6.
    DominoCells.assign(static_cast<size_t>(board.countX) * static_cast<size_t>(board.countY), DominoCell{});
    for (const Vec2& point : Path) {
        const std::optional<DominoRules::Cell> cell = DominoRules::CellOf(board, point);
        if (!cell) {
            Log::Error(
                fmt::format("DominoPuzzleController {}: the path point ({}, {}) is off the board; it is left out",
                            Owner().Name(), point.x, point.y),
                this);
            continue;
        }
        DominoCells[DominoRules::Index(board, *cell)].bPath = true;
    }
}

void DominoPuzzleController::OnEnable() {
    MinigameController::OnEnable();
    if (!Grid) return;
    // Board events are heard only while this component is enabled; OnDisable must remove the same
    // pairs, or enabling again would add them twice.
    Grid->OnItemMoved.Add(this, &DominoPuzzleController::Grid_OnItemMoved);
    Grid->OnItemsReseted.Add(this, &DominoPuzzleController::Grid_OnItemsReseted);
}

void DominoPuzzleController::OnDisable() {
    MinigameController::OnDisable();
    if (!Grid) return;
    Grid->OnItemMoved.Remove(this, &DominoPuzzleController::Grid_OnItemMoved);
    Grid->OnItemsReseted.Remove(this, &DominoPuzzleController::Grid_OnItemsReseted);
}

// The base's first-frame step is not called here but at the end of FirstUpdate, after the starting
// board has been read and judged.
void DominoPuzzleController::OnFirstFrame() { StartRoutine(FirstUpdate()); }

Routine DominoPuzzleController::FirstUpdate() {
    // The tiles have stood on the board by then.
    co_await NextFrame();
    UpdateItems();
    CheckWinState();
    MinigameController::OnFirstFrame();
}

void DominoPuzzleController::UpdateItems() {
    // If the board's counts no longer fit the records made by Initialize, Index could run past the
    // end of DominoCells.
    if (!Grid || DominoCells.size() != static_cast<size_t>(CountX()) * static_cast<size_t>(CountY())) return;
    const DominoRules::Board board{CountX(), CountY()};
    for (int x = 0; x < board.countX; ++x) {
        for (int y = 0; y < board.countY; ++y) {
            DominoCell& cell = DominoCells[DominoRules::Index(board, {x, y})];
            const Ref<GridItem> item = Grid->GetItemAtGrid(x, y);
            if (!item) {
                cell.item = nullptr;
                continue;
            }
            if (const Ref<DominoPuzzleItem> half = item->Owner().GetComponent<DominoPuzzleItem>()) cell.item = half;
        }
    }
}

void DominoPuzzleController::UnconnectAllItems() {
    for (const DominoCell& cell : DominoCells) {
        if (cell.item) cell.item->Unconnect();
    }
}

bool DominoPuzzleController::UpdateConnections() {
    // Judge only lights joints and never puts one out, so the old glows must go first.
    UnconnectAllItems();
    // Without its board the puzzle waits for a skip rather than win at once.
    if (!Grid) return false;
    const DominoRules::Board board{CountX(), CountY()};
    std::vector<bool> path(DominoCells.size());
    // Both lists take the length of DominoCells; Judge returns false when it differs from the
    // board's cell count.
    std::vector<Ref<DominoPuzzleItem>> halves(DominoCells.size());
    for (size_t i = 0; i < DominoCells.size(); ++i) {
        path[i] = DominoCells[i].bPath;
        halves[i] = DominoCells[i].item;
    }
    return DominoRules::Judge(
        board, path, halves,
        [this](const Ref<DominoPuzzleItem>& a, const Ref<DominoPuzzleItem>& b) { return CanConnect(a, b); },
        [this](const Ref<DominoPuzzleItem>& a, const Ref<DominoPuzzleItem>& b) { ConnectItems(a, b); });
}

bool DominoPuzzleController::CanConnect(Ref<DominoPuzzleItem> item1, Ref<DominoPuzzleItem> item2) {
    if (!item1 || !item2) return false;
    // Only the first half's links are read, but Judge asks about each pair from both sides. Halves
    // of unlike kinds must therefore name each other: if A lists B and B does not list A, A to B
    // passes, B to A fails, and the puzzle stays unsolved.
    return item1->Kind == item2->Kind || item2 == item1->SecondPart ||
           std::ranges::find(item1->Neightbours, item2) != item1->Neightbours.end();
}

void DominoPuzzleController::ConnectItems(Ref<DominoPuzzleItem> item1, Ref<DominoPuzzleItem> item2) {
    // Lights only the second half; the first is lit when Judge comes to the same pair from the
    // other cell. The two halves of one tile always touch, so that joint gives no glow.
    if (item1 && item2 && item2 != item1->SecondPart) item2->Connect();
}

void DominoPuzzleController::CheckWinState() {
    // While the game is not active, neither the glows nor the win state are touched here.
    if (!IsActive()) return;
    SetWinState(UpdateConnections());
}

Wait DominoPuzzleController::OnSkip() { return MinigameController::OnSkip(); }

void DominoPuzzleController::Grid_OnItemMoved(Ref<GridItem> /*item*/) {
    UpdateItems();
    CheckWinState();
}

// A reset takes tiles off the board without telling of each move: their glows go out while the cells still name
// them, so that no tile back in its tray keeps the glow of a joint it left, and the cells are read again.
void DominoPuzzleController::Grid_OnItemsReseted() {
    UnconnectAllItems();
    UpdateItems();
    CheckWinState();
}

} // namespace Minigames::DominoGrid
