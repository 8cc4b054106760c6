/*
 * Queues finished actions that give an item and passes them on, one per call, to the selected
 * inventory strip. OnActionExecuteFinish fills the queue and tries it at once, and OnFrame tries
 * it again, so an action that finishes before a strip is ready waits here. TryRun takes the oldest
 * entry, and ProcessAction works out where the item was picked up, which camera sees it and
 * whether the add panel shows it, then calls the strip's OnItemAdded.
 */
#include "AdvEngine/AdventureEngine/Inventory/advInventoryVisualActionManager.h"

#include "AdvEngine/AdventureEngine/Actions/ReceiveItemSettings.h"
#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionMB.h"
#include "AdvEngine/AdventureEngine/Actions/advActionsManager.h"
#include "AdvEngine/AdventureEngine/Inventory/advInventoryItem.h"
#include "AdvEngine/AdventureEngine/Inventory/advInventoryManager.h"
#include "AdvEngine/AdventureEngine/Inventory/advInventoryVisual_Base.h"
#include "AdvEngine/VXEngine/Input/CameraUtilities.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Physics/Collider3D.h"

ENGINE_TYPE(Adv::advInventoryVisualActionManager, Engine::Component);

namespace Adv {

namespace {

/// The item is listed by the strip's inventory or by the game's catalogues.
bool IsCatalogued(const Ref<advInventoryItem>& item, const Ref<advInventoryVisual_Base>& strip) {
    // Asks for a copy of the inventory's list and compares through SameItem rather than by
    // reference. A missing inventory lists nothing, so a strip without one falls back to the
    // global manager.
    const auto lists = [&](const Ref<advInventoryManager>& inventory) {
        if (!inventory) return false;
        const std::vector<Ref<advInventoryItem>> items = inventory->GetAllItems(true);
        return std::ranges::any_of(items, [&](const auto& own) { return SameItem(own, item); });
    };
    return lists(strip->Inventory()) || lists(advInventoryManager::GetInstance());
}

} // namespace

void advInventoryVisualActionManager::OnEnable() {
    advActionsManager::OnActionExecuteFinish.Add(this, &advInventoryVisualActionManager::OnActionExecuteFinish);
}

void advInventoryVisualActionManager::OnDisable() {
    advActionsManager::OnActionExecuteFinish.Remove(this, &advInventoryVisualActionManager::OnActionExecuteFinish);
}

void advInventoryVisualActionManager::OnFrame() { TryRun(); }

void advInventoryVisualActionManager::OnActionExecuteFinish(Ref<advAction> action) {
    if (!action || !action->RecieveItem()) return;
    // An action still waiting is not queued twice; once taken out, it can be queued again when it
    // finishes anew.
    if (std::ranges::find(mNotCompletedActions, action) != mNotCompletedActions.end()) return;
    mNotCompletedActions.push_back(action);
    TryRun();
}

void advInventoryVisualActionManager::TryRun() {
    if (mNotCompletedActions.empty()) return;
    const Ref<advInventoryVisual_Base> strip = advInventoryVisual_Base::GetSelectedInventory();
    // Leaves the queue untouched until a strip is selected and initialized, so no item is lost by
    // coming early.
    if (!strip || !strip->IsInitilized()) return;
    const Ref<advAction> action = mNotCompletedActions.front();
    // The entry goes before it is processed, so a nested TryRun would take the next action and not
    // this one again. It also means that an action ProcessAction rejects is not retried.
    mNotCompletedActions.erase(mNotCompletedActions.begin());
    if (action) ProcessAction(action);
}

void advInventoryVisualActionManager::ProcessAction(Ref<advAction> action) {
    const Ref<advInventoryVisual_Base> strip = advInventoryVisual_Base::GetSelectedInventory();
    if (!action || !action->RecieveItem() || !strip) return;
    if (!IsCatalogued(action->RecieveItem(), strip)) {
        Log::Error("advInventoryVisualActionManager: item " + action->RecieveItem()->ItemName() + " of action " +
                       action->ActionName() + " is in no inventory catalogue",
                   action);
        return;
    }
    const Ref<advActionMB> zone = advActionsManager::GetActionMB(action, /*bIncludeDisabled=*/true);
    // Without a zone there is no place to fly from, so the item joins the strip with no position
    // and no panel.
    if (!zone) {
        strip->OnItemAdded(action->RecieveItem(), std::nullopt, false, nullptr, nullptr);
        return;
    }
    const bool withPanel = zone->bReceiveItemWithPanel;
    std::optional<Vec3> position;
    Ref<SceneObject> seen;
    // The 2D collider wins if the zone has both kinds, and its centre is put at z = 0. With
    // neither, the position stays empty and the strip shows no flight.
    if (const Ref<Collider2D> collider = zone->Owner().GetComponent<Collider2D>()) {
        position = Vec3(Vec2(collider->WorldBounds().Center()), 0);
        seen = &collider->Owner();
    } else if (const Ref<Collider3D> collider = zone->Owner().GetComponent<Collider3D>()) {
        position = collider->WorldBounds().Center();
        seen = &collider->Owner();
    }
    // A camera matters just for a flight from the zone, so the search is skipped when the panel is
    // used or no collider was found.
    const Ref<Camera> camera = seen && !withPanel ? CameraUtilities::FindObjectRenderCamera(seen) : nullptr;
    strip->OnItemAdded(action->RecieveItem(), position, withPanel, camera,
                       zone->Owner().GetComponent<ReceiveItemSettings>());
}

} // namespace Adv
