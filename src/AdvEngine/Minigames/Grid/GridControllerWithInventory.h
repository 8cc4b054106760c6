#pragma once

#include "AdvEngine/Minigames/Grid/GridController.h"
#include "AdvEngine/VXEngine/Input/DragableObject.h"

namespace Engine {
class Camera;
}
namespace Adv {
class advInventoryItem;
class advInventoryItemVisual;
} // namespace Adv

namespace Minigames {

/// A cell board whose pieces come from the player's inventory and go back to it. Each piece bears the name of an
/// inventory item: off the board it is hidden and the player holds the item; dragging the item over the board shows
/// the piece under the finger, and a drop on a free cell sets it there. A piece dropped on the minigame's inventory
/// zone goes back to the player.
class GridControllerWithInventory : public GridController, public VX::IDropHandler {
public:
    // The inventory drag under way.
    /// The piece shown for the dragged inventory item.
    Ref<GridItem> GridItemIsDrag;
    /// The dragged inventory item's picture.
    Ref<Adv::advInventoryItemVisual> InventoryItemIsDrag;
    /// The cameras that draw the picture and the piece.
    Ref<Engine::Camera> InventoryCamera;
    Ref<Engine::Camera> gridItemCamera;

    /// Asked first for every drop in the game: puts a dragged inventory item's piece on the board, or takes a piece
    /// dropped on the inventory zone back.
    bool DropHandler(Ref<VX::DragableObject> dragable, Ref<VX::DropZone> zone) override;
    Wait OnSkip() override;
    void OnResetProgress() override;

    /// Makes the player's inventory agree with the pieces' saved places: a piece on the board is not held, and one
    /// off it is held and hidden.
    void InitializeInventory();
    bool AllItemsInitialized() const;
    bool CheckPutInGame(Ref<Adv::advInventoryItemVisual> inventoryItem, Ref<VX::DragableObject> dragable);
    bool CheckPickUpFromGame(Ref<GridItem> gridItem, Ref<VX::DragableObject> dragable, Ref<VX::DropZone> zone);
    Ref<GridItem> GetGridItemByInventoryItem(Ref<Adv::advInventoryItem> inventoryItem) const;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void HandleItemInitialized(Ref<GridItem> item);
    void HandleDragStart(Ref<VX::DragableObject> dragable);
    void HandleDragMove(Ref<VX::DragableObject> dragable);
    void HandleDragEnd(Ref<VX::DragableObject> dragable);
    /// Puts the dragged piece under the dragged picture, keeping the piece's depth.
    void FollowDraggedItem();
    void ClearDrag();
    /// Puts the piece under the pointer, keeping its depth.
    void PutUnderPointer(Ref<GridItem> piece);
    /// The inventory item named like the piece; logs `context` when there is none.
    Ref<Adv::advInventoryItem> Definition(Ref<GridItem> piece, const char* context) const;

    /// The last drop put the dragged piece on the board: the drag's end leaves it shown.
    bool bPutInByDrop = false;
};

} // namespace Minigames
