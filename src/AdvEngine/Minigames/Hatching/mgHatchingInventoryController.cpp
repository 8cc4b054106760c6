/*
 * Hooks an inventory item's picture up as the scratching tool, whichever of the two appears first.
 * When enabled, the controller looks for a picture the strip already has, then listens for
 * pictures created later; a menu show repeats the search. Both routes end in InitInventoryItem,
 * which overwrites the tool fields that the base class works with. Without currentItem nothing is
 * subscribed and those fields stay as authored.
 */
#include "AdvEngine/Minigames/Hatching/mgHatchingInventoryController.h"

#include "AdvEngine/AdventureEngine/GameplayMenu/MenuComparer_v2.h"
#include "AdvEngine/AdventureEngine/GameplayMenu/advGameplayMenuManager.h"
#include "AdvEngine/AdventureEngine/Inventory/advInventoryItem.h"
#include "AdvEngine/AdventureEngine/Inventory/advInventoryItemVisual.h"
#include "AdvEngine/AdventureEngine/Inventory/advInventoryVisual_Base.h"
#include "AdvEngine/VXEngine/ExtentionMetods/TransformExtentions.h"
#include "AdvEngine/VXEngine/Input/DragableObject.h"

ENGINE_TYPE(Minigames::mgHatchingInventoryController, Minigames::mgHatchingController, currentInventoryName,
            currentItem, currentItemTransformName);

namespace Minigames {

void mgHatchingInventoryController::OnCreate() {
    mgHatchingController::OnCreate();
    // OnDestroy unsubscribes under the same test, so currentItem has to stay set, or stay unset,
    // for the controller's whole life.
    if (currentItem) advGameplayMenuManager::OnMenuShowHandler.Add(this, &mgHatchingInventoryController::OnMenuShow);
}

void mgHatchingInventoryController::OnDestroy() {
    mgHatchingController::OnDestroy();
    if (currentItem) advGameplayMenuManager::OnMenuShowHandler.Remove(this, &mgHatchingInventoryController::OnMenuShow);
}

void mgHatchingInventoryController::OnEnable() {
    mgHatchingController::OnEnable();
    if (!currentItem) return;
    // Catches a picture made before this subscription, for which no creation event would arrive
    // any more. The argument is ignored.
    OnMenuShow(false);
    advInventoryVisual_Base::OnItemCreatedEvent.Add(this, &mgHatchingInventoryController::HandleOnVisualItemCreated);
}

void mgHatchingInventoryController::OnDisable() {
    mgHatchingController::OnDisable();
    if (!currentItem) return;
    advInventoryVisual_Base::OnItemCreatedEvent.Remove(this, &mgHatchingInventoryController::HandleOnVisualItemCreated);
}

void mgHatchingInventoryController::OnMenuShow(bool /*reloaded*/) {
    if (!currentItem) return;
    if (const Ref<advGameplayMenuManager> menus = advGameplayMenuManager::Instance()) {
        if (const Ref<MenuComparer_v2> comparer = menus->GetMenuComparer()) comparer->GetInventorys();
    }
    const Ref<advInventoryVisual_Base> strip = advInventoryVisual_Base::GetAdvInventoryVisual();
    if (!strip) return;
    // A strip without the picture leaves the tool as it was; HandleOnVisualItemCreated picks it up
    // later.
    if (const Ref<advInventoryItemVisual> visual = strip->GetVisualItem(currentItem)) InitInventoryItem(visual);
}

void mgHatchingInventoryController::HandleOnVisualItemCreated(Ref<advInventoryItemVisual> visual) {
    // The event reports pictures of other items too, so the item is compared before the tool is
    // replaced.
    if (currentItem && visual && visual->InventoryItem && visual->InventoryItem->Equals(currentItem)) {
        InitInventoryItem(visual);
    }
}

void mgHatchingInventoryController::InitInventoryItem(Ref<advInventoryItemVisual> visual) {
    HatchingToolDragableObject = &visual->Owner();
    HatchingToolTransform = TransformExtentions::FindRecursively(&visual->Owner(), currentItemTransformName);
    HatchingToolDragableComponent = visual->GetDrag();
}

} // namespace Minigames
