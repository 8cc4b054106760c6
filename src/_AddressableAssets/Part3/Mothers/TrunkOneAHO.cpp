/*
 * Hides the screwdriver copies that the profile marks as used, and marks a copy when it is used
 * up. The copies share one item name, so an action that uses the item cannot tell which copy it
 * was. HandleDragStart therefore records the dragged object, and HandleAction, which runs later,
 * reads that record to find the copy's TrunkOneScrew.
 */
#include "_AddressableAssets/Part3/Mothers/TrunkOneAHO.h"

#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionsManager.h"
#include "AdvEngine/AdventureEngine/Inventory/advInventoryItem.h"
#include "AdvEngine/VXEngine/Input/DragableObject.h"
#include "Engine/Scenes/ComponentSearch.h"
#include "_AddressableAssets/Common/Scripts/DragZoomAHO.h"
#include "_AddressableAssets/Part3/Mothers/TrunkOneScrew.h"

ENGINE_TYPE(QV1::TrunkOneAHO, Engine::Component, SameScrewName);

namespace QV1 {

void TrunkOneAHO::OnFirstFrame() {
    // Inactive copies are searched too, so an unused one is switched on even if it starts out
    // switched off.
    for (const Ref<TrunkOneScrew>& screw : FindComponents<TrunkOneScrew>(Inactive::Include)) {
        screw->Owner().SetActive(!screw->Used());
    }
}

void TrunkOneAHO::OnEnable() {
    DragableObject::OnDragStartBroadcast.Add(this, &TrunkOneAHO::HandleDragStart);
    advActionsManager::OnActionExecute.Add(this, &TrunkOneAHO::HandleAction);
}

void TrunkOneAHO::OnDisable() {
    DragableObject::OnDragStartBroadcast.Remove(this, &TrunkOneAHO::HandleDragStart);
    advActionsManager::OnActionExecute.Remove(this, &TrunkOneAHO::HandleAction);
}

void TrunkOneAHO::HandleDragStart(Ref<DragableObject> dragable) {
    dragObject = dragable ? &dragable->Owner() : nullptr;
    if (dragObject && dragObject->Name() == "drag_MTR_sverlo") DragZoomAHO::CloseOpenZoom();
}

void TrunkOneAHO::HandleAction(Ref<advAction> action) {
    const Ref<advInventoryItem> item = action ? action->UseItem() : nullptr;
    if (!item || item->ItemName() != SameScrewName) return;
    // The record can belong to another drag or be empty; then no copy is marked.
    if (!dragObject || dragObject->Name() != SameScrewName) return;
    const Ref<TrunkOneScrew> screw = dragObject->GetComponent<TrunkOneScrew>();
    if (!screw) {
        Log::Error(dragObject->Name() + ": a used screwdriver without TrunkOneScrew is not kept", this);
        return;
    }
    screw->SetUsed(true);
    dragObject->SetActive(false);
}

} // namespace QV1
