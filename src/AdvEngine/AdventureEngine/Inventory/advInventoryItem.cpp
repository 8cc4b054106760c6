#include "AdvEngine/AdventureEngine/Inventory/advInventoryItem.h"

ENGINE_TYPE(Adv::advInventoryItem, Engine::Asset, Name_, DisplayNameID, ItemPrefab, totalCount, SaveName,
            ItemPrefabReference);

namespace Adv {

void advInventoryItem::OnLoaded() {
    if (Name().empty()) SetName(Name_);
}

void advInventoryItem::SetItemName(std::string name) {
    Name_ = std::move(name);
    SetName(Name_);
}

bool advInventoryItem::Equals(Ref<advInventoryItem> other) const {
    return other && GetHashCode() == other->GetHashCode();
}

int32_t advInventoryItem::GetHashCode() const { return static_cast<int32_t>(std::hash<std::string>()(UniqItemName())); }

bool SameItem(Ref<advInventoryItem> a, Ref<advInventoryItem> b) {
    if (!a || !b) return !a && !b;
    return a->Equals(b);
}

} // namespace Adv
