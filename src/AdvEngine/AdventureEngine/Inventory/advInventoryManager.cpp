/*
 * Records in the profile which items the player holds and keeps, per catalogue, a sorted list of
 * them in memory. Giving or taking an item writes the profile first and then raises a static
 * event, on which every loaded manager updates its own list. That order matters, because a list
 * not yet loaded is built from the profile during the event. Executed actions feed the same two
 * functions, and a change of profile rebuilds the list from scratch.
 */
#include "AdvEngine/AdventureEngine/Inventory/advInventoryManager.h"

#include "AdvEngine/AdventureEngine/Actions/AdvGame.h"
#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionsManager.h"
#include "AdvEngine/AdventureEngine/Inventory/advInventoryItem.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"

ENGINE_TYPE(Adv::advInventoryManager, Engine::Asset, SerializedItems, AdditionalInventories);
ENGINE_RECORD(Adv::advInventoryItemSelect, ItemName, bEdit, item_names, Item);

namespace Adv {

namespace {

// An item uses up to three variables: for the unique name "key" they are "key" (held),
// "key_TotalCount" (parts found) and "key_AddingOrder". Changing a suffix would cut off values
// already saved.
std::string TotalCountName(const advInventoryItem& item) { return item.UniqItemName() + "_TotalCount"; }
std::string AddingOrderName(const advInventoryItem& item) { return item.UniqItemName() + "_AddingOrder"; }

void LogNullInventory() { Log::Error("advInventoryManager:: null reference in AdditionalInventories!"); }

Ref<advInventoryItem> Named(const std::vector<Ref<advInventoryItem>>& items, const std::string& name) {
    const auto found = std::ranges::find_if(items, [&](const auto& item) { return item && item->ItemName() == name; });
    return found != items.end() ? *found : nullptr;
}

} // namespace

bool OrderComparer::operator()(const Ref<advInventoryItem>& a, const Ref<advInventoryItem>& b) const {
    // A missing item sorts before a present one and two missing ones count as equal, which keeps
    // this the strict ordering that the sort requires.
    if (!a || !b) return !a && b;
    return a->AddingOrder < b->AddingOrder;
}

void advInventoryManager::OnLoaded() {
    VX::Profile::OnProfileSelected.Add(this, &advInventoryManager::OnProfileCnanged);
    VX::Profile::OnProfileReseted.Add(this, &advInventoryManager::OnProfileCnanged);
    VX::Profile::OnProfileTempModeSwitch.Add(this, &advInventoryManager::OnProfileCnanged);
    // Every loaded manager subscribes here, additional catalogues included, so the handlers
    // themselves must decide whether an event concerns them.
    advActionsManager::OnActionExecute.Add(this, &advInventoryManager::OnActionExecute);
    _OnItemAdded.Add(this, &advInventoryManager::ItemAdded);
    _OnItemRemoved.Add(this, &advInventoryManager::ItemRemoved);
}

Ref<advInventoryManager> advInventoryManager::GetInstance() {
    const Ref<References> references = AdvGame::GetReferences();
    const Ref<advInventoryManager> manager = references ? references->inventoryManager() : nullptr;
    if (!manager) Log::Error("Не задан advInventory Manager", references);
    return manager;
}

// For an item in 3 parts, the first two calls only raise the counter to 1 and 2, and the third
// reaches 3 and sets the held flag as well. Each of them raises the event and returns true; a
// fourth call finds the item held and returns false. An item with a total below 2 is held at once.
bool advInventoryManager::AddPlayerItem(Ref<advInventoryItem> item) {
    if (!item || LoadPlayerHaveItem(item)) return false;
    if (item->TotalCount() < 2) {
        SavePlayerHaveItem(item, true);
    } else {
        const int32_t count = LoadPlayerItemTotalCount(item) + 1;
        SavePlayerItemTotalCount(item, count);
        if (count >= item->TotalCount()) SavePlayerHaveItem(item, true);
    }
    _OnItemAdded.Raise(item);
    return true;
}

void advInventoryManager::RemovePlayerItem(Ref<advInventoryItem> item) {
    // An item with only some of its parts found is not held yet, so it is not removed here and
    // keeps its counter.
    if (!LoadPlayerHaveItem(item)) return;
    SavePlayerHaveItem(item, false);
    _OnItemRemoved.Raise(item);
}

bool advInventoryManager::LoadPlayerHaveItem(Ref<advInventoryItem> item) {
    // Possession is the existence of the variable, not its value, which is why taking an item away
    // deletes the variable instead of saving false.
    return item && VX::Profile::IsLocalVarExist(item->UniqItemName(), ProfileLocation);
}

bool advInventoryManager::IsPlayerHaveItem(Ref<advInventoryItem> item) {
    if (!item) return false;
    if (LoadPlayerHaveItem(item)) return true;
    return !item->SaveName.empty() && IsPlayerHaveItemWithSameName(item->ItemName());
}

bool advInventoryManager::IsPlayerHaveItemWithSameName(const std::string& name) {
    const Ref<advInventoryManager> main = GetInstance();
    if (!main) return false;
    const auto held = [&](const std::vector<Ref<advInventoryItem>>& items) {
        return std::ranges::any_of(
            items, [&](const auto& item) { return item && item->ItemName() == name && LoadPlayerHaveItem(item); });
    };
    if (held(main->SerializedItems)) return true;
    for (const Ref<advInventoryManager>& inventory : main->AdditionalInventories) {
        if (!inventory) {
            LogNullInventory();
            continue;
        }
        if (held(inventory->SerializedItems)) return true;
    }
    return false;
}

void advInventoryManager::SavePlayerHaveItem(Ref<advInventoryItem> item, bool bHave) {
    if (!item) return;
    if (bHave) {
        VX::Profile::SaveLocalVar(item->UniqItemName(), true, ProfileLocation);
        return;
    }
    VX::Profile::DeleteLocalVar(item->UniqItemName(), ProfileLocation);
    // The part counter goes with the flag, so an item in parts has to be collected again from the
    // first one.
    VX::Profile::DeleteLocalVar(TotalCountName(*item), ProfileLocation);
}

int32_t advInventoryManager::LoadPlayerItemTotalCount(Ref<advInventoryItem> item) {
    return item ? VX::Profile::LoadLocalVar<int32_t>(TotalCountName(*item), ProfileLocation) : 0;
}

void advInventoryManager::SavePlayerItemTotalCount(Ref<advInventoryItem> item, int32_t totalCount) {
    if (item) VX::Profile::SaveLocalVar(TotalCountName(*item), totalCount, ProfileLocation);
}

int32_t advInventoryManager::LoadItemAddingOrder(Ref<advInventoryItem> item) {
    return item ? VX::Profile::LoadLocalVar<int32_t>(AddingOrderName(*item), ProfileLocation) : 0;
}

void advInventoryManager::SaveItemAddingOrder(Ref<advInventoryItem> item, int32_t addingOrder) {
    if (item) VX::Profile::SaveLocalVar(AddingOrderName(*item), addingOrder, ProfileLocation);
}

std::vector<Ref<advInventoryItem>> advInventoryManager::GetAllItems(bool alsoInAdditionalInventories) {
    std::vector<Ref<advInventoryItem>> items = SerializedItems;
    if (!alsoInAdditionalInventories) return items;
    for (const Ref<advInventoryManager>& inventory : AdditionalInventories) {
        if (!inventory) {
            LogNullInventory();
            continue;
        }
        // The recursion follows catalogues to any depth, so their links must not form a loop.
        // GetItem and the same-name check look only one level down.
        const std::vector<Ref<advInventoryItem>> more = inventory->GetAllItems(true);
        items.insert(items.end(), more.begin(), more.end());
    }
    return items;
}

Ref<advInventoryItem> advInventoryManager::GetItem(const std::string& itemName, bool alsoInAdditionalInventories) {
    if (const Ref<advInventoryItem> item = Named(SerializedItems, itemName)) return item;
    if (!alsoInAdditionalInventories) return nullptr;
    for (const Ref<advInventoryManager>& inventory : AdditionalInventories) {
        if (!inventory) {
            LogNullInventory();
            continue;
        }
        if (const Ref<advInventoryItem> item = Named(inventory->SerializedItems, itemName)) return item;
    }
    return nullptr;
}

Ref<advInventoryItem> advInventoryManager::TryGetOriginalItem(const std::string& assetGuid) {
    for (const Ref<advInventoryItem>& item : GetAllItems(true)) {
        if (item && item->ItemPrefabReference().IsSet() && item->ItemPrefabReference().AssetId == assetGuid) {
            return item;
        }
    }
    return nullptr;
}

bool advInventoryManager::Contains(Ref<advInventoryItem> item) const {
    return item && std::ranges::any_of(SerializedItems, [&](const auto& own) { return SameItem(own, item); });
}

const std::vector<Ref<advInventoryItem>>& advInventoryManager::GetAllPlayerItems() {
    if (!bLoaded) LoadPlayerItems();
    // This is the live list, not a copy: adding or removing an item changes it, so a caller that
    // does so while looping must copy it first.
    return PlayerItems;
}

void advInventoryManager::LoadPlayerItems() {
    PlayerItems.clear();
    LastItemAddingOrder = 0;
    for (const Ref<advInventoryItem>& item : SerializedItems) {
        if (!item) continue;
        // An item in parts joins the list with its first part, before it counts as held.
        const bool partFound = item->TotalCount() >= 2 && LoadPlayerItemTotalCount(item) > 0;
        if (!LoadPlayerHaveItem(item) && !partFound) continue;
        item->AddingOrder = LoadItemAddingOrder(item);
        // The highest order becomes the base for new items: with saved orders 4, 1 and 7 the list
        // is sorted 1, 4, 7 and the next item added gets 8.
        LastItemAddingOrder = std::max(LastItemAddingOrder, item->AddingOrder);
        PlayerItems.push_back(item);
    }
    SortItemsByAddingOrder();
    bLoaded = true;
}

void advInventoryManager::SortItemsByAddingOrder() { std::ranges::stable_sort(PlayerItems, OrderComparer()); }

void advInventoryManager::RemoveAllPlayerItems() {
    for (const Ref<advInventoryItem>& item : SerializedItems) SavePlayerHaveItem(item, false);
    PlayerItems.clear();
}

void advInventoryManager::OnActionExecute(Ref<advAction> action) {
    // Only the main manager acts. Otherwise each loaded catalogue would handle the same action,
    // and a received part would be counted several times.
    if (!action || Ref<advInventoryManager>(this) != GetInstance()) return;
    if (action->IsOnce()) {
        // The item recorded on the action takes precedence over its configured one. It is taken
        // only for a one-time action, and only when the actions manager no longer reports it as
        // needed.
        const Ref<advInventoryItem> used = action->UsedItem ? action->UsedItem : action->UseItem();
        const Ref<advActionsManager> actions = advActionsManager::GetInstance();
        if (used && actions && !actions->IsItemNeeded(used)) RemovePlayerItem(used);
    }
    if (const Ref<advInventoryItem> received = action->RecieveItem()) AddPlayerItem(received);
    // Removals come last, so an item both received and listed for removal ends up removed. The
    // loop runs over a copy, as the handlers called by a removal may run other code.
    for (const Ref<advInventoryItem>& item : std::vector(action->RemoveItems())) RemovePlayerItem(item);
}

void advInventoryManager::ItemAdded(Ref<advInventoryItem> item) {
    if (!Contains(item)) return;
    if (!bLoaded) LoadPlayerItems();
    // Further parts of an item already listed stop here, so it appears once and keeps the place
    // its first part gave it.
    if (std::ranges::any_of(PlayerItems, [&](const auto& held) { return SameItem(held, item); })) return;
    item->AddingOrder = LastItemAddingOrder + 1;
    SaveItemAddingOrder(item, item->AddingOrder);
    LastItemAddingOrder = item->AddingOrder;
    PlayerItems.push_back(item);
}

void advInventoryManager::ItemRemoved(Ref<advInventoryItem> item) {
    if (!bLoaded) LoadPlayerItems();
    const auto found = std::ranges::find_if(PlayerItems, [&](const auto& held) { return SameItem(held, item); });
    if (found != PlayerItems.end()) PlayerItems.erase(found);
    // Raised even when the item was not in this list, so listeners must check whether it concerns
    // them.
    OnItemRemoved.Raise(item);
}

void advInventoryManager::OnProfileCnanged(std::string /*profileName*/) { LoadPlayerItems(); }

} // namespace Adv
