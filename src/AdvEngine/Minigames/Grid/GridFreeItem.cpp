/*
 * Remembers the cell a grid item stood on at the start and tests it again a frame after any item's
 * move is broadcast, so the answer follows the whole board rather than this item alone. The test
 * asks the item's current board, then raises the event and switches the object.
 */
#include "AdvEngine/Minigames/Grid/GridFreeItem.h"

#include "AdvEngine/Minigames/Grid/GridController.h"
#include "AdvEngine/Minigames/Grid/GridItem.h"

ENGINE_TYPE(Minigames::GridFreeItem, Engine::Component, ShowObject);

namespace Minigames {

void GridFreeItem::OnFirstFrame() {
    Item = Owner().GetComponent<GridItem>();
    if (!Item) {
        Log::Error("GridFreeItem: " + Owner().Name() + " has no GridItem beside it; it watches no cell", this);
        return;
    }
    GridItem::OnItemMovedBroadcast.Add(this, &GridFreeItem::HandleItemMoved);
    StartRoutine(Begin());
}

void GridFreeItem::OnDestroy() { GridItem::OnItemMovedBroadcast.Remove(this, &GridFreeItem::HandleItemMoved); }

Routine GridFreeItem::Begin() {
    // The item stands on its cell once its own first frame has placed it.
    co_await NextFrame();
    if (!Item) co_return;
    int x = 0;
    int y = 0;
    Item->GetGridPosition(x, y, Item->Owner().Position(), Item->controller);
    X = x;
    Y = y;
    StartRoutine(CheckItemVisibility());
}

void GridFreeItem::HandleItemMoved(Ref<GridItem> /*item*/) { StartRoutine(CheckItemVisibility()); }

Routine GridFreeItem::CheckItemVisibility() {
    co_await NextFrame();
    if (!Item || !Item->controller) co_return;
    Ref<GridItem> partner;
    // The partner is not looked at, so a cell the item could take by a swap counts as free here.
    bVisible = Item->controller->CanMoveItemTo(Item, X, Y, partner);
    if (bVisible) OnItemFree.Raise(this);
    if (ShowObject) ShowObject->SetActive(bVisible);
}

} // namespace Minigames
