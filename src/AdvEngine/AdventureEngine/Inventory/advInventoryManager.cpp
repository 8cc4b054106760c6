#include "AdvEngine/AdventureEngine/Inventory/advInventoryManager.h"

#include "AdvEngine/AdventureEngine/Actions/AdvGame.h"
#include "AdvEngine/AdventureEngine/Inventory/advInventoryItem.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"

ENGINE_TYPE(Adv::advInventoryManager, Engine::Asset, SerializedItems, AdditionalInventories);

namespace Adv {

namespace {

std::string TotalCountName(const advInventoryItem& item) { return item.UniqItemName() + "_TotalCount"; }

} // namespace

Ref<advInventoryManager> advInventoryManager::GetInstance() {
    const Ref<References> references = AdvGame::GetReferences();
    return references ? references->inventoryManager() : nullptr;
}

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
    if (!LoadPlayerHaveItem(item)) return;
    SavePlayerHaveItem(item, false);
    _OnItemRemoved.Raise(item);
}

bool advInventoryManager::LoadPlayerHaveItem(Ref<advInventoryItem> item) {
    return item && VX::Profile::IsLocalVarExist(item->UniqItemName(), ProfileLocation);
}

void advInventoryManager::SavePlayerHaveItem(Ref<advInventoryItem> item, bool bHave) {
    if (!item) return;
    if (bHave) {
        VX::Profile::SaveLocalVar(item->UniqItemName(), true, ProfileLocation);
        return;
    }
    VX::Profile::DeleteLocalVar(item->UniqItemName(), ProfileLocation);
    VX::Profile::DeleteLocalVar(TotalCountName(*item), ProfileLocation);
}

int32_t advInventoryManager::LoadPlayerItemTotalCount(Ref<advInventoryItem> item) {
    return item ? VX::Profile::LoadLocalVar<int32_t>(TotalCountName(*item), ProfileLocation) : 0;
}

void advInventoryManager::SavePlayerItemTotalCount(Ref<advInventoryItem> item, int32_t totalCount) {
    if (item) VX::Profile::SaveLocalVar(TotalCountName(*item), totalCount, ProfileLocation);
}

std::vector<Ref<advInventoryItem>> advInventoryManager::GetAllItems(bool alsoInAdditionalInventories) {
    std::vector<Ref<advInventoryItem>> items = SerializedItems;
    if (!alsoInAdditionalInventories) return items;
    for (const Ref<advInventoryManager>& inventory : AdditionalInventories) {
        if (!inventory) continue;
        const std::vector<Ref<advInventoryItem>> more = inventory->GetAllItems(true);
        items.insert(items.end(), more.begin(), more.end());
    }
    return items;
}

Ref<advInventoryItem> advInventoryManager::GetItem(const std::string& itemName, bool alsoInAdditionalInventories) {
    const auto named = [&](const std::vector<Ref<advInventoryItem>>& items) -> Ref<advInventoryItem> {
        const auto found =
            std::ranges::find_if(items, [&](const auto& item) { return item && item->ItemName() == itemName; });
        return found != items.end() ? *found : nullptr;
    };
    if (const Ref<advInventoryItem> item = named(SerializedItems)) return item;
    if (!alsoInAdditionalInventories) return nullptr;
    for (const Ref<advInventoryManager>& inventory : AdditionalInventories) {
        if (!inventory) continue;
        if (const Ref<advInventoryItem> item = named(inventory->SerializedItems)) return item;
    }
    return nullptr;
}

} // namespace Adv
