#pragma once

#include "AdvEngine/Minigames/Base/MinigameController.h"
#include "AdvEngine/Minigames/Grid/GridRules.h"

#include <vector>

namespace Minigames {

class GridItem;

/// The board of the cell minigames: CellCountX by CellCountY cells in the local space of its object, cell (0, 0) at
/// the bottom left, holding GridItem blocks of one or more cells. It keeps which item stands on which cell, judges
/// and makes moves, tells of every change, and with ReachPositionWin is solved once every item with a target cell
/// stands on it. Readers that decide the win themselves (pipes, dominoes) leave ReachPositionWin off and listen.
class GridController : public MinigameController {
public:
    using ItemMoveHandler = Callback<Ref<GridItem>>;
    using ItemsResetHandler = Callback<>;

    // Authored.
    int32_t CellCountX = 0;
    int32_t CellCountY = 0;
    float CellSizeX = 0;
    float CellSizeY = 0;
    /// The board's items; activation, the win, the skip and the reset walk them in this order.
    std::vector<Ref<GridItem>> Items;
    /// World units a drag goes before it keeps to one axis.
    float MoveLockTreshold = 15;
    /// Seconds of every glide of an item onto its cell.
    float TweakingTime = 0.2f;
    /// Solved only when every item with a target cell stands on it; off, the board is always solved.
    bool ReachPositionWin = false;
    /// The items' taps and drags follow the minigame's activity, and are switched off at the win.
    bool DisableItems = false;
    /// Taps select items and two selected items swap; a drop on one item of equal size swaps the two.
    bool ItemsSwapEnabled = false;

    /// After every change of the cells: the moved item, or none after several moved at once.
    Event<Ref<GridItem>> OnItemMoved;
    /// At the end of a reset.
    Event<> OnItemsReseted;
    /// Items selected by taps, while swaps are on.
    std::vector<Ref<GridItem>> SelectedItems;

    /// Makes the cell table, once; items call it before they place themselves.
    void Initialize();
    bool IsInitialized() const { return initialized; }
    GridRules::Board Board() const { return {CellCountX, CellCountY}; }
    /// The item on the cell; off the board it logs an error and answers none.
    Ref<GridItem> GetItemAtGrid(int x, int y);
    void PlaceItemToGrid(Ref<GridItem> item, bool bFireEvent);
    /// Writes the item into the cells of its footprint at (X, Y), never over another item, and gives it that cell.
    void PlaceItemToGrid(Ref<GridItem> item, int X, int Y, bool bFireEvent);
    void RemoveItemFromGrid(Ref<GridItem> item, bool bFireEvent);
    /// Empties the cells of the item's footprint at (X, Y) that it holds; its own cell and flag stay as they are.
    void RemoveItemFromGrid(Ref<GridItem> item, int X, int Y, bool bFireEvent);
    void MoveItemInGrid(Ref<GridItem> item, int X1, int Y1, int X2, int Y2);
    /// Whether the item may stand with its origin on (X0, Y0); with swaps on, the one item it would change places
    /// with is named in `swapItem`.
    bool CanMoveItemTo(Ref<GridItem> item, int X0, int Y0, Ref<GridItem>& swapItem);
    /// An item's selection changed: two selected items change places.
    void OnItemSelected(Ref<GridItem> item, bool bSelected);
    /// Tells of several items moved at once.
    void ItemsMoved();

    void SetMinigameActive(bool bActive) override;
    void CheckWinState() override;
    Wait OnSkip() override;
    Wait OnWin() override;
    void OnResetProgress() override;

protected:
    void OnCreate() override;

private:
    Ref<GridItem>* Cell(int x, int y);
    void HandleItemMoved(Ref<GridItem> item);
    void SwapItems(Ref<GridItem> item1, Ref<GridItem> item2);
    /// Carries an item from one world point to another over the swap's glide, drawn above the rest meanwhile.
    void GlideSwapped(Ref<GridItem> item, Vec3 from, Vec3 to);

    /// Column by column: cell (x, y) at x * CellCountY + y.
    std::vector<Ref<GridItem>> Grid;
    bool initialized = false;
};

} // namespace Minigames
