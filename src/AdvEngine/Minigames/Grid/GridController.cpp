/*
 * Keeps a table of which item stands on which cell, and changes it by removing and placing
 * footprints. Changes that raise OnItemMoved lead to the win test, because the board listens to
 * its own event. Initialize has to run before the table is used, so the public calls that read or
 * write cells make sure of it themselves. Swaps, skip, win and reset are built on these same steps
 * and on the Items list.
 */
#include "AdvEngine/Minigames/Grid/GridController.h"

#include "AdvEngine/Minigames/Grid/GridItem.h"
#include "AdvEngine/Minigames/Grid/RotateInGrid.h"
#include "Engine/Graphics/Renderer.h"
#include "Engine/Motion/Tween.h"

#include <fmt/format.h>

#include <algorithm>

ENGINE_TYPE(Minigames::GridController, Minigames::MinigameController, CellCountX, CellCountY, CellSizeX, CellSizeY,
            Items, MoveLockTreshold, TweakingTime, ReachPositionWin, DisableItems, ItemsSwapEnabled);

namespace Minigames {
namespace {

constexpr float kSwapSeconds = 0.5f;
/// How far above the rest two swapping items are drawn while they cross.
constexpr int32_t kSwapLift = 100;

// Shifts by an offset instead of setting one order, so an item's renderers keep their order among
// themselves: 5 and 7 become 105 and 107, and the opposite offset brings them back.
void ShiftSorting(const std::vector<Ref<Renderer>>& renderers, int32_t offset) {
    for (const Ref<Renderer>& renderer : renderers) {
        if (renderer) renderer->SetSortingOrder(renderer->SortingOrder() + offset);
    }
}

} // namespace

void GridController::OnCreate() {
    Initialize();
    MinigameController::OnCreate();
}

void GridController::Initialize() {
    if (initialized) return;
    // Set before the work, so the table is made and HandleItemMoved subscribed just once; a second
    // subscription would run the win test twice for a move.
    initialized = true;
    // The sizes are tested as !(size > 0), which also refuses NaN, where size <= 0 would let it
    // through.
    if (CellCountX <= 0 || CellCountY <= 0 || !(CellSizeX > 0) || !(CellSizeY > 0)) {
        Log::Error(fmt::format("GridController {}: {} by {} cells of {} by {} is no board; nothing can stand on it",
                               Owner().Name(), CellCountX, CellCountY, CellSizeX, CellSizeY),
                   this);
        CellCountX = 0;
        CellCountY = 0;
    }
    Grid.assign(static_cast<size_t>(CellCountX) * static_cast<size_t>(CellCountY), nullptr);
    OnItemMoved.Add(this, &GridController::HandleItemMoved);
}

// Answers a pointer into Grid, so callers can read or overwrite the entry, or null off the board.
// With CellCountY 3, cell (2, 1) is entry 2 * 3 + 1 = 7. The pointers hold because Grid is not
// resized after Initialize.
Ref<GridItem>* GridController::Cell(int x, int y) {
    if (!Board().Contains({x, y})) return nullptr;
    return &Grid[static_cast<size_t>(x) * static_cast<size_t>(CellCountY) + static_cast<size_t>(y)];
}

Ref<GridItem> GridController::GetItemAtGrid(int x, int y) {
    Initialize();
    const Ref<GridItem>* cell = Cell(x, y);
    if (!cell) {
        Log::Error("GridController.GetItemAtGrid - coordinates exceeds bounds", this);
        return nullptr;
    }
    return *cell;
}

// Cells.

void GridController::PlaceItemToGrid(Ref<GridItem> item, bool bFireEvent) {
    if (item) PlaceItemToGrid(item, item->X, item->Y, bFireEvent);
}

void GridController::PlaceItemToGrid(Ref<GridItem> item, int X, int Y, bool bFireEvent) {
    if (!item) return;
    Initialize();
    // An item may report its cells through different GridItems, so a cell already held by the
    // reporting one or by the item itself is no overlap. An overlap is logged and leaves that cell
    // to its occupant, while the other cells are still judged on their own.
    item->DoActionWithItemInGrid(X, Y, [&](int x, int y, GridItem& reporting) {
        Ref<GridItem>* cell = Cell(x, y);
        if (!cell) return;
        const Ref<GridItem> occupant = *cell;
        if (occupant && occupant != Ref<GridItem>(&reporting) && occupant != item) {
            Log::Error("Items are ovelapping. Item1: " + reporting.Owner().Name(), &reporting);
            Log::Error("Item2: " + occupant->Owner().Name(), occupant);
            return;
        }
        *cell = &reporting;
    });
    item->X = X;
    item->Y = Y;
    if (bFireEvent) OnItemMoved.Raise(item);
}

void GridController::RemoveItemFromGrid(Ref<GridItem> item, bool bFireEvent) {
    if (item) RemoveItemFromGrid(item, item->X, item->Y, bFireEvent);
}

void GridController::RemoveItemFromGrid(Ref<GridItem> item, int X, int Y, bool bFireEvent) {
    if (!item) return;
    Initialize();
    item->DoActionWithItemInGrid(X, Y, [&](int x, int y, GridItem& reporting) {
        // Only its own cells: another item standing there keeps its record.
        Ref<GridItem>* cell = Cell(x, y);
        if (cell && (*cell == Ref<GridItem>(&reporting) || *cell == item)) *cell = nullptr;
    });
    if (bFireEvent) OnItemMoved.Raise(item);
}

void GridController::MoveItemInGrid(Ref<GridItem> item, int X1, int Y1, int X2, int Y2) {
    if (!item || (X1 == X2 && Y1 == Y2)) return;
    // Both halves are silent and one event follows, so listeners don't see the item between its
    // two cells.
    RemoveItemFromGrid(item, X1, Y1, false);
    PlaceItemToGrid(item, X2, Y2, false);
    OnItemMoved.Raise(item);
}

bool GridController::CanMoveItemTo(Ref<GridItem> item, int X0, int Y0, Ref<GridItem>& swapItem) {
    swapItem = nullptr;
    if (!item || !Board().Holds({X0, Y0}, item->SizeX, item->SizeY)) return false;
    Initialize();
    // The distinct items under the footprint, without the moving item itself. A block is counted
    // once however many cells it shares with the footprint: two cells of one block give a size of
    // 1 and a possible partner, two different blocks give 2 and no partner.
    std::vector<Ref<GridItem>> others;
    const bool onBoard = item->DoActionWithItemInGrid(X0, Y0, [&](int x, int y, GridItem& reporting) {
        const Ref<GridItem>* cell = Cell(x, y);
        if (!cell || !*cell || reporting.IsSameItem(*cell)) return;
        const Ref<GridItem> whole = (*cell)->GetItem();
        if (whole && std::ranges::find(others, whole) == others.end()) others.push_back(whole);
    });
    if (!onBoard) return false;
    const Ref<GridItem> partner = others.size() == 1 ? others.front() : nullptr;
    const GridRules::Verdict verdict =
        GridRules::JudgeMove(ItemsSwapEnabled, others.size(), partner && partner->Drag(),
                             partner && partner->SizeX == item->SizeX && partner->SizeY == item->SizeY);
    if (verdict == GridRules::Verdict::Swap) swapItem = partner;
    return verdict != GridRules::Verdict::Blocked;
}

void GridController::ItemsMoved() { OnItemMoved.Raise(nullptr); }

void GridController::HandleItemMoved(Ref<GridItem> /*item*/) { CheckWinState(); }

// Selection swaps.

void GridController::OnItemSelected(Ref<GridItem> item, bool bSelected) {
    if (!item) return;
    const auto found = std::ranges::find(SelectedItems, item);
    if (bSelected && found == SelectedItems.end()) SelectedItems.push_back(item);
    if (!bSelected && found != SelectedItems.end()) SelectedItems.erase(found);
    if (SelectedItems.size() < 2) return;
    // Both are copied out before the deselection, since each SetSelected(false) comes back here
    // and erases from SelectedItems. Those inner calls find fewer than two items left and return.
    const Ref<GridItem> first = SelectedItems[0];
    const Ref<GridItem> second = SelectedItems[1];
    // Each reports back deselected, which takes it off the list.
    first->SetSelected(false);
    second->SetSelected(false);
    SwapItems(first, second);
}

void GridController::SwapItems(Ref<GridItem> item1, Ref<GridItem> item2) {
    if (!item1 || !item2 || item1 == item2) return;
    if (item1->SizeX != item2->SizeX || item1->SizeY != item2->SizeY) return;
    if (!item1->bInGrid || !item2->bInGrid || item1->controller != item2->controller) return;
    const Vec3 p1 = item1->Owner().Position();
    const Vec3 p2 = item2->Owner().Position();
    const int X1 = item1->X, Y1 = item1->Y, X2 = item2->X, Y2 = item2->Y;
    // Both items leave the table before either is placed; otherwise the first would meet the
    // second on its new cell and be refused as an overlap. Equal sizes let each footprint fit
    // where the other stood.
    RemoveItemFromGrid(item1, false);
    RemoveItemFromGrid(item2, false);
    item1->bInGrid = false;
    item2->bInGrid = false;
    // The objects already stand at their new places while listeners hear of the moves;
    // GlideSwapped puts them back only to animate the way.
    item1->Owner().SetPosition(p2);
    item2->Owner().SetPosition(p1);
    // Each is on the board again before its move is told, so that the win test sees it where it now stands.
    item1->bInGrid = true;
    PlaceItemToGrid(item1, X2, Y2, true);
    item2->bInGrid = true;
    PlaceItemToGrid(item2, X1, Y1, true);
    // Both cells changed: a reload must find them changed too.
    item1->SavePosition();
    item2->SavePosition();
    GlideSwapped(item1, p1, p2);
    GlideSwapped(item2, p2, p1);
}

void GridController::GlideSwapped(Ref<GridItem> item, Vec3 from, Vec3 to) {
    SceneObject& moved = item->Owner();
    std::vector<Ref<Renderer>> raised = moved.GetComponentsInChildren<Renderer>();
    ShiftSorting(raised, kSwapLift);
    moved.SetPosition(from);
    // The callback owns the list of raised renderers, so exactly those lifted are lowered again,
    // even if the item's children change during the glide.
    Tweens::Move(&moved, to, kSwapSeconds, Space::World).OnComplete(Callback<>(item, [raised = std::move(raised)] {
        ShiftSorting(raised, -kSwapLift);
    }));
}

// The controller's steps.

void GridController::SetMinigameActive(bool bActive) {
    if (DisableItems) {
        for (const Ref<GridItem>& item : Items) {
            if (item) item->SetItemEnabled(bActive);
        }
    }
    MinigameController::SetMinigameActive(bActive);
}

void GridController::CheckWinState() {
    if (!IsActive()) return;
    // A negative target on either axis means the item has no target and can't hold up the win. An
    // item with target (2, 1) passes only while it is in the grid with X 2 and Y 1. With no
    // targets at all the board counts as solved.
    const bool solved = !ReachPositionWin || std::ranges::none_of(Items, [](const Ref<GridItem>& item) {
        if (!item || item->TargetPositionX < 0 || item->TargetPositionY < 0) return false;
        return !item->bInGrid || item->X != item->TargetPositionX || item->Y != item->TargetPositionY;
    });
    SetWinState(solved);
}

Wait GridController::OnSkip() {
    // Walks a copy, so a change to Items during these calls can't upset the loop.
    for (const Ref<GridItem>& item : std::vector(Items)) {
        if (item) item->SetSkipPosition(this);
    }
    return MinigameController::OnSkip();
}

Wait GridController::OnWin() {
    if (DisableItems) {
        for (const Ref<GridItem>& item : Items) {
            if (item) item->SetItemEnabled(false);
        }
    }
    return MinigameController::OnWin();
}

void GridController::OnResetProgress() {
    // Two passes over a copy: every item leaves its cells before any is set up again. In a single
    // pass, an item returning to a cell that a later one still held would be refused there.
    const std::vector<Ref<GridItem>> items = Items;
    for (const Ref<GridItem>& item : items) {
        if (!item) continue;
        RemoveItemFromGrid(item, false);
        item->ForgetPlacement();
    }
    for (const Ref<GridItem>& item : items) {
        if (!item) continue;
        item->ResetPosition();
        item->Initialize();
    }
    RotateInGrid::Reset();
    OnItemsReseted.Raise();
}

} // namespace Minigames
