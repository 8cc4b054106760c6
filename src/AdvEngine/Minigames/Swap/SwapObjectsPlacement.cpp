/*
 * Moves swap pieces between the board and the player's inventory. In the two manual modes the
 * component puts itself on the global drop and click lists while enabled. A drop is first tried as
 * putting an item on a place, then as taking one out through the inventory zone, while a click on
 * that zone takes out the controller's selected item. Every removal runs PickUpFromGame before
 * AddToInventory, because the second looks at whether the item is hidden. The controller is
 * optional.
 */
#include "AdvEngine/Minigames/Swap/SwapObjectsPlacement.h"

#include "AdvEngine/AdventureEngine/Inventory/advInventoryItemVisual.h"
#include "AdvEngine/AdventureEngine/Inventory/advInventoryManager.h"
#include "AdvEngine/AdventureEngine/Inventory/advInventoryVisual_Base.h"
#include "AdvEngine/Minigames/Interface/MinigameInventoryZone.h"
#include "AdvEngine/Minigames/Swap/SwapObject.h"
#include "AdvEngine/Minigames/Swap/SwapObjectPlace.h"
#include "AdvEngine/Minigames/Swap/SwapObjectsController.h"
#include "AdvEngine/VXEngine/Input/DropZone.h"
#include "Engine/Media/AudioSource.h"

#include <algorithm>

ENGINE_TYPE(Minigames::SwapObjectsPlacement, Engine::Component, Items, Places, Mode, AllowMoveItemsFromGame,
            PutInGameSound);
ENGINE_ENUM(Minigames::PlacementModes, Automatic, AutomaticAndShuffle, Manual, ManualFromInventory);

namespace Minigames {

void SwapObjectsPlacement::OnCreate() { MySwapController = Owner().GetComponent<SwapObjectsController>(); }

void SwapObjectsPlacement::OnFirstFrame() { StartRoutine(ShowPlacedItems()); }

void SwapObjectsPlacement::OnEnable() {
    if (!IsManual()) return;
    DragableObject::OnDropBroadcast().push_back(this);
    ClickableObject::OnClickedBroadcast().push_back(this);
}

void SwapObjectsPlacement::OnDisable() {
    // Runs in every mode: std::erase does nothing when the component is not listed, and still
    // clears the entry if Mode changed since OnEnable.
    std::erase(DragableObject::OnDropBroadcast(), Ref<IDropHandler>(this));
    std::erase(ClickableObject::OnClickedBroadcast(), Ref<IClickableObjectClickHandler>(this));
}

Routine SwapObjectsPlacement::ShowPlacedItems() {
    co_await NextFrame();
    if (Mode != PlacementModes::ManualFromInventory) co_return;
    // Items taken out stay hidden after a reload, and items on places appear.
    for (const Ref<SwapObject>& item : Items) {
        if (item) item->Owner().SetActive(static_cast<bool>(item->Place()));
    }
}

bool SwapObjectsPlacement::Lists(Ref<SwapObject> item) const { return std::ranges::find(Items, item) != Items.end(); }

// A missing controller refuses nothing; one that is there refuses until it is started.
bool SwapObjectsPlacement::ControllerRefuses() const { return MySwapController && !MySwapController->IsStarted(); }

bool SwapObjectsPlacement::DropHandler(Ref<DragableObject> obj, Ref<DropZone> zone) {
    if (!TryPutIn(obj, zone) && !TryDragPickUp(obj, zone)) return false;
    // Taking an item out can change the result as much as putting one in, so both paths end in the
    // check.
    if (MySwapController) MySwapController->CheckWinState();
    return true;
}

// In ManualFromInventory the dragged object is the inventory picture rather than the piece, so the
// two are paired by scene object name: a picture named "Key" finds the first listed item whose
// object is named "Key". In the other modes the dragged object must itself carry the SwapObject.
// The result is null when nothing matches; `obj` must not be null.
Ref<SwapObject> SwapObjectsPlacement::ItemFor(Ref<DragableObject> obj) const {
    if (Mode != PlacementModes::ManualFromInventory) return obj->Owner().GetComponent<SwapObject>();
    const std::string& name = obj->Owner().Name();
    const auto found =
        std::ranges::find_if(Items, [&](const Ref<SwapObject>& item) { return item && item->Owner().Name() == name; });
    return found == Items.end() ? nullptr : *found;
}

bool SwapObjectsPlacement::TryPutIn(Ref<DragableObject> obj, Ref<DropZone> zone) {
    if (ControllerRefuses() || !obj || !zone) return false;
    const Ref<SwapObjectPlace> place = zone->Owner().GetComponent<SwapObjectPlace>();
    if (!place || place->IsLocked() || std::ranges::find(Places, place) == Places.end()) return false;
    const Ref<SwapObject> item = ItemFor(obj);
    // An item that already has a place is turned down, so moving a piece from one place to another
    // is not handled here.
    if (!item || !Lists(item) || item->Place()) return false;
    if (place->Item && !AllowMoveItemsFromGame) return false;
    if (MySwapController && !MySwapController->CanActivate(item, place, AllowMoveItemsFromGame)) return false;

    // Kept in a local because PickUpFromGame empties the place, while the occupant is still needed
    // for AddToInventory at the end.
    const Ref<SwapObject> occupant = place->Item;
    if (occupant) PickUpFromGame(occupant);
    if (Mode == PlacementModes::ManualFromInventory) item->Owner().SetActive(true);
    item->SetPlace(place);
    item->SavePlace();
    // Must come before CheckCompleted: an mgSwapItem that reaches its target with AllowSwapAlways
    // false is made inactive there, and activating it afterwards would unlock it.
    item->SetIsActive(true);
    item->CheckCompleted();
    if (PutInGameSound) PutInGameSound->Play();
    if (Mode == PlacementModes::ManualFromInventory) {
        if (const Ref<advInventoryItemVisual> picture = obj->Owner().GetComponent<advInventoryItemVisual>())
            advInventoryManager::RemovePlayerItem(picture->InventoryItem);
    }
    if (occupant) AddToInventory(occupant);
    return true;
}

bool SwapObjectsPlacement::TryDragPickUp(Ref<DragableObject> obj, Ref<DropZone> zone) {
    if (ControllerRefuses() || !obj || !zone || !AllowMoveItemsFromGame) return false;
    if (!zone->Owner().GetComponent<MinigameInventoryZone>()) return false;
    const Ref<SwapObject> item = obj->Owner().GetComponent<SwapObject>();
    if (!item || !Lists(item)) return false;
    PickUpFromGame(item);
    AddToInventory(item);
    return true;
}

bool SwapObjectsPlacement::ClickedHandler(Ref<ClickableObject> obj) {
    if (!obj || !AllowMoveItemsFromGame || !obj->Owner().GetComponent<MinigameInventoryZone>()) return false;
    // Without a controller there is no selection, so the click does nothing.
    const Ref<SwapObject> item = MySwapController ? MySwapController->SelectedItem() : nullptr;
    if (!item) return false;
    PickUpFromGame(item);
    AddToInventory(item);
    return true;
}

void SwapObjectsPlacement::PickUpFromGame(Ref<SwapObject> pickUpItem) {
    if (const Ref<SwapObjectPlace> place = pickUpItem->Place()) place->SetItem(nullptr);
    if (MySwapController && MySwapController->SelectedItem() == pickUpItem) MySwapController->ItemUnselect(pickUpItem);
    pickUpItem->SetPlace(nullptr);
    pickUpItem->SavePlace();
    pickUpItem->SetIsActive(false);
    pickUpItem->CheckCompleted();
    pickUpItem->Owner().SetActive(false);
}

void SwapObjectsPlacement::AddToInventory(Ref<SwapObject> pickUpItem) {
    const Ref<advInventoryManager> inventory = advInventoryManager::GetInstance();
    const Ref<advInventoryItem> definition =
        pickUpItem && inventory ? inventory->GetItem(pickUpItem->Owner().Name(), /*alsoInAdditionalInventories=*/true)
                                : nullptr;
    if (!definition) {
        Log::Error("SwapObjectsPlacement:: AddToInventory: pickUpItem " +
                       (pickUpItem ? pickUpItem->Owner().Name() : std::string("null")) +
                       " is not founded in inventories!",
                   &Owner());
        return;
    }
    // Only a hidden item is checked against what the player holds, which is why PickUpFromGame
    // goes first; an item still active would be added even when held.
    if (!pickUpItem->Owner().IsActiveSelf() && advInventoryManager::IsPlayerHaveItem(definition)) return;
    advInventoryManager::AddPlayerItem(definition);
    if (const Ref<advInventoryVisual_Base> strip = advInventoryVisual_Base::GetAdvInventoryVisual())
        strip->OnItemAdded(definition, pickUpItem->Owner().Position(), /*bShowPanel=*/false, nullptr, nullptr);
}

} // namespace Minigames
