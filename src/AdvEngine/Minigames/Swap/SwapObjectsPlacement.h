#pragma once

#include "AdvEngine/VXEngine/Input/ClickableObject.h"
#include "AdvEngine/VXEngine/Input/DragableObject.h"

namespace Engine {
class AudioSource;
}

namespace Minigames {

class SwapObject;
class SwapObjectPlace;
class SwapObjectsController;

enum class PlacementModes : int32_t { Automatic = 0, AutomaticAndShuffle = 1, Manual = 2, ManualFromInventory = 3 };

/// Lets the player put items into a swap minigame from outside (a dragged item, or its picture from the inventory)
/// and take them out again through the minigame's inventory zone. The automatic modes leave the items where the
/// places and the saved places put them.
class SwapObjectsPlacement : public Engine::Component,
                             public VX::IClickableObjectClickHandler,
                             public VX::IDropHandler {
public:
    /// The items that may be put in or taken out.
    std::vector<Ref<SwapObject>> Items;
    /// The places that take put-in drops.
    std::vector<Ref<SwapObjectPlace>> Places;
    PlacementModes Mode = PlacementModes::Automatic;
    /// Items may leave the minigame, and an occupied place may be filled, sending its item out.
    bool AllowMoveItemsFromGame = false;
    Ref<Engine::AudioSource> PutInGameSound;
    Ref<SwapObjectsController> MySwapController;

    bool ClickedHandler(Ref<VX::ClickableObject> obj) final;
    bool DropHandler(Ref<VX::DragableObject> obj, Ref<VX::DropZone> zone) final;
    /// Takes the item off the board: hidden, recorded without a place.
    void PickUpFromGame(Ref<SwapObject> pickUpItem);
    /// Gives the player the inventory item named like `pickUpItem`, unless it is held already.
    void AddToInventory(Ref<SwapObject> pickUpItem);

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool IsManual() const { return Mode == PlacementModes::Manual || Mode == PlacementModes::ManualFromInventory; }
    bool ControllerRefuses() const;
    bool TryPutIn(Ref<VX::DragableObject> obj, Ref<VX::DropZone> zone);
    bool TryDragPickUp(Ref<VX::DragableObject> obj, Ref<VX::DropZone> zone);
    Ref<SwapObject> ItemFor(Ref<VX::DragableObject> obj) const;
    bool Lists(Ref<SwapObject> item) const;
    Routine ShowPlacedItems();
};

} // namespace Minigames
