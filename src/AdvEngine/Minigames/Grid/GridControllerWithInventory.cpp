/*
 * Lets board pieces live either on the grid or in the player's inventory, paired by name: a
 * piece's object is called like its inventory item. Once every piece is initialized, the inventory
 * is brought into line with each piece's bInGrid. While a picture is dragged from the inventory,
 * the matching piece is shown and moved in its stead, and the drop either places it or leaves it
 * off the board. Dropping a piece on an inventory zone goes the other way. Drag and drop news
 * comes from broadcasts shared by all dragables, so the handlers first sort out what concerns this
 * board.
 */
#include "AdvEngine/Minigames/Grid/GridControllerWithInventory.h"

#include "AdvEngine/AdventureEngine/Inventory/advInventoryItem.h"
#include "AdvEngine/AdventureEngine/Inventory/advInventoryItemVisual.h"
#include "AdvEngine/AdventureEngine/Inventory/advInventoryManager.h"
#include "AdvEngine/AdventureEngine/Inventory/advInventoryVisual_Base.h"
#include "AdvEngine/Minigames/Grid/GridItem.h"
#include "AdvEngine/Minigames/Interface/MinigameInventoryZone.h"
#include "AdvEngine/VXEngine/Input/CameraUtilities.h"
#include "AdvEngine/VXEngine/Input/DropZone.h"
#include "AdvEngine/VXEngine/Input/GestureManager.h"
#include "AdvEngine/VXEngine/Input/vxInputManager.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Motion/Tween.h"

#include <algorithm>

ENGINE_TYPE(Minigames::GridControllerWithInventory, Minigames::GridController);

namespace Minigames {

void GridControllerWithInventory::OnCreate() {
    GridController::OnCreate();
    for (const Ref<GridItem>& piece : Items) {
        if (piece) piece->OnItemInitialized.Add(this, &GridControllerWithInventory::HandleItemInitialized);
    }
    DragableObject::OnDragStartBroadcast.Add(this, &GridControllerWithInventory::HandleDragStart);
    DragableObject::OnDragMoveBroadcast.Add(this, &GridControllerWithInventory::HandleDragMove);
    DragableObject::OnDragEndBroadcast.Add(this, &GridControllerWithInventory::HandleDragEnd);
    DragableObject::OnDropBroadcast().push_back(this);
    // Pieces that were initialized before the subscription above will not report again, so if all
    // of them were, the inventory is set up here.
    if (AllItemsInitialized()) InitializeInventory();
}

void GridControllerWithInventory::OnDestroy() {
    GridController::OnDestroy();
    for (const Ref<GridItem>& piece : Items) {
        if (piece) piece->OnItemInitialized.Remove(this, &GridControllerWithInventory::HandleItemInitialized);
    }
    // The broadcasts and the drop list belong to DragableObject, not to this board, so its entries
    // have to be taken out when it goes.
    DragableObject::OnDragStartBroadcast.Remove(this, &GridControllerWithInventory::HandleDragStart);
    DragableObject::OnDragMoveBroadcast.Remove(this, &GridControllerWithInventory::HandleDragMove);
    DragableObject::OnDragEndBroadcast.Remove(this, &GridControllerWithInventory::HandleDragEnd);
    std::erase(DragableObject::OnDropBroadcast(), Ref<IDropHandler>(this));
}

bool GridControllerWithInventory::AllItemsInitialized() const {
    // An unset entry is no piece to wait for.
    return std::ranges::all_of(Items, [](const Ref<GridItem>& piece) { return !piece || piece->IsInitialized(); });
}

// Runs for each piece, but the inventory waits for the last one, since bInGrid may not be settled
// before a piece is initialized. A later report may run it again without harm, because
// InitializeInventory changes only what differs.
void GridControllerWithInventory::HandleItemInitialized(Ref<GridItem> /*item*/) {
    if (AllItemsInitialized()) InitializeInventory();
    CheckWinState();
}

// The piece must not be null. A missing inventory manager ends in the same logged error and null
// answer as an unknown name.
Ref<advInventoryItem> GridControllerWithInventory::Definition(Ref<GridItem> piece, const char* context) const {
    const Ref<advInventoryManager> inventory = advInventoryManager::GetInstance();
    const Ref<advInventoryItem> definition =
        inventory ? inventory->GetItem(piece->Owner().Name(), /*alsoInAdditionalInventories=*/true) : nullptr;
    if (!definition) {
        Log::Error(Owner().Name() + ": " + context + ": inventory item with name " + piece->Owner().Name() +
                       " is not founded!",
                   this);
    }
    return definition;
}

Ref<GridItem> GridControllerWithInventory::GetGridItemByInventoryItem(Ref<advInventoryItem> inventoryItem) const {
    if (!inventoryItem) return nullptr;
    const auto found = std::ranges::find_if(
        Items, [&](const Ref<GridItem>& piece) { return piece && piece->Owner().Name() == inventoryItem->ItemName(); });
    return found == Items.end() ? nullptr : *found;
}

void GridControllerWithInventory::InitializeInventory() {
    bool changed = false;
    for (const Ref<GridItem>& piece : std::vector(Items)) {
        if (!piece) continue;
        const Ref<advInventoryItem> definition = Definition(piece, "GridControllerWithInventory");
        if (!definition) continue;
        const bool held = advInventoryManager::IsPlayerHaveItem(definition);
        // The grid flag decides and the inventory follows: a piece on the board but still held is
        // taken from the player, one off the board and not held is given. The object is shown only
        // on the board. A piece without a definition was skipped above and keeps its visibility.
        if (piece->bInGrid) {
            if (held) advInventoryManager::RemovePlayerItem(definition);
            changed = changed || held;
        } else {
            if (!held) advInventoryManager::AddPlayerItem(definition);
            changed = changed || !held;
        }
        piece->Owner().SetActive(piece->bInGrid);
    }
    // The strip is rebuilt once after all pieces, and only if something was given or taken.
    if (!changed) return;
    if (const Ref<advInventoryVisual_Base> strip = advInventoryVisual_Base::GetSelectedInventory())
        strip->_InitializeItems();
}

// Dragging an inventory item over the board.

void GridControllerWithInventory::ClearDrag() {
    GridItemIsDrag = nullptr;
    InventoryItemIsDrag = nullptr;
    InventoryCamera = nullptr;
    gridItemCamera = nullptr;
}

void GridControllerWithInventory::FollowDraggedItem() {
    if (!GridItemIsDrag || !InventoryItemIsDrag || !InventoryCamera || !gridItemCamera) return;
    SceneObject& piece = GridItemIsDrag->Owner();
    // The picture and the piece may be seen by different cameras, so the position is carried from
    // one view to the other. The piece keeps its own z, and with it its depth on the board.
    const Vec3 carried = Camera::Carry(InventoryItemIsDrag->Owner().Position(), *InventoryCamera, *gridItemCamera);
    piece.SetPosition({carried.x, carried.y, piece.Position().z});
}

void GridControllerWithInventory::PutUnderPointer(Ref<GridItem> piece) {
    const Ref<vxInputManager> input = vxInputManager::Instance();
    const Ref<Camera> camera = CameraUtilities::FindObjectRenderCamera(&piece->Owner());
    if (!input || !camera) return;
    const Vec3 screen = input->GetMousePosition();
    const Vec3 world = camera->ScreenToWorld({screen.x, screen.y, 0});
    piece->Owner().SetPosition({world.x, world.y, piece->Owner().Position().z});
}

void GridControllerWithInventory::HandleDragStart(Ref<DragableObject> dragable) {
    if (!IsActive()) return;
    // Whatever is left of an earlier drag goes first. If the new dragable is no picture of one of
    // this board's pieces, the fields stay empty and the move and end handlers do nothing.
    ClearDrag();
    const Ref<advInventoryItemVisual> visual =
        dragable ? dragable->Owner().GetComponent<advInventoryItemVisual>() : nullptr;
    const Ref<GridItem> piece = visual ? GetGridItemByInventoryItem(visual->InventoryItem) : nullptr;
    if (!piece) return;
    GridItemIsDrag = piece;
    InventoryItemIsDrag = visual;
    InventoryCamera = CameraUtilities::FindObjectRenderCamera(&visual->Owner());
    gridItemCamera = CameraUtilities::FindObjectRenderCamera(&piece->Owner());
    bPutInByDrop = false;
    // Moved before it is shown, so the piece appears at the picture's place and not where it last
    // stood.
    FollowDraggedItem();
    piece->Owner().SetActive(true);
    // Not drawn rather than inactive: switching the picture off would end its drag.
    GestureManager::SetDrawn(&visual->Owner(), false);
}

void GridControllerWithInventory::HandleDragMove(Ref<DragableObject> /*dragable*/) {
    if (IsActive()) FollowDraggedItem();
}

void GridControllerWithInventory::HandleDragEnd(Ref<DragableObject> /*dragable*/) {
    if (!IsActive() || !GridItemIsDrag || !InventoryItemIsDrag) return;
    FollowDraggedItem();
    // Without a placement the exchange made at the start is undone: the piece is hidden and the
    // picture drawn again. After one, the piece stays shown and the picture undrawn, as the item
    // has left the inventory.
    if (!bPutInByDrop) {
        GridItemIsDrag->Owner().SetActive(false);
        GestureManager::SetDrawn(&InventoryItemIsDrag->Owner(), true);
    }
    bPutInByDrop = false;
    ClearDrag();
}

// Drops.

bool GridControllerWithInventory::DropHandler(Ref<DragableObject> dragable, Ref<DropZone> zone) {
    if (!IsActive() || !dragable) return false;
    // A picture from the inventory can only be put in; anything else is tried as a piece to pick
    // up, where a null GridItem is turned down.
    if (const Ref<advInventoryItemVisual> visual = dragable->Owner().GetComponent<advInventoryItemVisual>())
        return CheckPutInGame(visual, dragable);
    return CheckPickUpFromGame(dragable->Owner().GetComponent<GridItem>(), dragable, zone);
}

bool GridControllerWithInventory::CheckPutInGame(Ref<advInventoryItemVisual> inventoryItem,
                                                 Ref<DragableObject> /*dragable*/) {
    const Ref<GridItem> piece = inventoryItem ? GetGridItemByInventoryItem(inventoryItem->InventoryItem) : nullptr;
    if (!piece) return false;
    // A drop that no drag of the picture led up to, as the pad's, lands where the cursor is.
    if (piece != GridItemIsDrag) PutUnderPointer(piece);
    SceneObject& object = piece->Owner();
    // Kept because SetPositionToGrid moves the object onto its cell, while the glide below has to
    // start at the point of the drop.
    const Vec3 from = object.Position();
    int x = 0;
    int y = 0;
    Ref<GridItem> partner;
    // A move that would need a swap is refused as well: the piece comes from the inventory and has
    // no cell to offer the partner. The drop is still answered with true, so true doesn't mean the
    // piece was placed.
    if (piece->GetGridPosition(x, y, from, this) && CanMoveItemTo(piece, x, y, partner) && !partner) {
        object.SetActive(true);
        piece->controller = this;
        // On the board before its move is told, so that the win test sees it there.
        piece->bInGrid = true;
        PlaceItemToGrid(piece, x, y, true);
        piece->SetPositionToGrid(x, y);
        // From() reverses the tween: it starts at the drop point and ends on the cell where the
        // object now stands.
        Tweens::Move(&object, from, TweakingTime, Space::World).From();
        piece->SavePosition();
        piece->PlayMoveEndEffect();
        advInventoryManager::RemovePlayerItem(inventoryItem->InventoryItem);
        // True only when the drag in progress carried this piece, so a drop without a drag leaves
        // no flag behind for HandleDragEnd.
        bPutInByDrop = piece == GridItemIsDrag;
    }
    CheckWinState();
    return true;
}

bool GridControllerWithInventory::CheckPickUpFromGame(Ref<GridItem> gridItem, Ref<DragableObject> /*dragable*/,
                                                      Ref<DropZone> zone) {
    // Drops are broadcast, so a piece that isn't in this board's list is turned down before
    // anything changes.
    if (!gridItem || std::ranges::find(Items, gridItem) == Items.end()) return false;
    if (!zone || !zone->Owner().GetComponent<MinigameInventoryZone>()) return false;
    const Ref<advInventoryItem> definition = Definition(gridItem, "CheckPickUpFromGame");
    if (!definition) return false;
    if (!advInventoryManager::IsPlayerHaveItem(definition)) {
        advInventoryManager::AddPlayerItem(definition);
        if (const Ref<advInventoryVisual_Base> strip = advInventoryVisual_Base::GetAdvInventoryVisual())
            strip->OnItemAdded(definition, gridItem->Owner().Position(), /*bShowPanel=*/false, nullptr, nullptr);
    }
    gridItem->bInGrid = false;
    // Works after the flag is cleared because X and Y still name the old cells. The removal is
    // silent, so the win test is called directly below, once the piece is saved and hidden.
    RemoveItemFromGrid(gridItem, false);
    gridItem->SavePosition();
    gridItem->Owner().SetActive(false);
    CheckWinState();
    return true;
}

Wait GridControllerWithInventory::OnSkip() {
    Wait laid = GridController::OnSkip();
    // A piece the skip laid on a cell from off the board stands there now: shown, saved, and no longer held.
    for (const Ref<GridItem>& piece : std::vector(Items)) {
        if (!piece || piece->bInGrid || !Board().Contains({piece->X, piece->Y})) continue;
        // X and Y alone prove nothing, since they outlast a removal: a piece picked up from (1, 2)
        // still names that cell. Only the table shows whether the skip really laid it there.
        if (GetItemAtGrid(piece->X, piece->Y) != piece) continue;
        piece->bInGrid = true;
        piece->SavePosition();
    }
    // Follows the flags set above, so pieces just laid down leave the inventory and are shown. The
    // base's wait is returned only after that.
    InitializeInventory();
    return laid;
}

void GridControllerWithInventory::OnResetProgress() {
    for (const Ref<GridItem>& piece : std::vector(Items)) {
        if (!piece) continue;
        // Taken away before the base reset, because pieces initialized there can lead to
        // InitializeInventory, which gives out those that start off the board. Removing afterwards
        // would take these back again.
        if (const Ref<advInventoryItem> definition = Definition(piece, "GridControllerWithInventory"))
            advInventoryManager::RemovePlayerItem(definition);
    }
    GridController::OnResetProgress();
}

} // namespace Minigames
