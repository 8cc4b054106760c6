/*
 * Identifies an inventory item by its unique name and finds its view template under that name. A
 * load from the content pack puts the prefab into the cache, where later lookups find it before
 * they fall back to the authored one. Equality and hash both use the unique name, so equal items
 * have equal hashes.
 */
#include "AdvEngine/AdventureEngine/Inventory/advInventoryItem.h"

#include "AdvEngine/VXEngine/ContentPacks/AddressablesHelper.h"
#include "AdvEngine/VXEngine/ContentPacks/AddressablesManager.h"

ENGINE_TYPE(Adv::advInventoryItem, Engine::Asset, Name_, DisplayNameID, itemPrefab_, totalCount, SaveName,
            itemPrefabReference_);

namespace Adv {

void advInventoryItem::OnLoaded() {
    // An asset that already has a name keeps it; Name_ fills only an empty one.
    if (Name().empty()) SetName(Name_);
}

void advInventoryItem::SetItemName(std::string name) {
    Name_ = std::move(name);
    SetName(Name_);
}

Ref<SceneObject> advInventoryItem::ItemPrefab() const {
    // Asked anew on each call, so a prefab cached later takes over from the authored one.
    const Ref<SceneObject> cached = VX::AddressablesManager::GetItemPrefabByName(UniqItemName());
    return cached ? cached : itemPrefab_;
}

void advInventoryItem::LoadFromReference(Callback<> loadEndCallback) {
    if (itemPrefabReference_.IsSet()) LoadView(std::move(loadEndCallback)).Start(this);
}

Routine advInventoryItem::LoadView(Callback<> loadEndCallback) {
    const std::shared_ptr<VX::AssetLoadTask> load =
        VX::AddressablesHelper::LoadAsyncFromAddressable(itemPrefabReference_);
    co_await load;
    const Ref<SceneObject> prefab = load->Result<SceneObject>();
    if (!prefab) co_return;
    // Cached before the callback runs, so that the callback can already rely on the loaded prefab.
    VX::AddressablesManager::CachedItemGameObject(UniqItemName(), prefab);
    loadEndCallback();
}

bool advInventoryItem::Equals(Ref<advInventoryItem> other) const {
    return other && UniqItemName() == other->UniqItemName();
}

int32_t advInventoryItem::GetHashCode() const { return static_cast<int32_t>(std::hash<std::string>()(UniqItemName())); }

bool SameItem(Ref<advInventoryItem> a, Ref<advInventoryItem> b) {
    if (!a || !b) return !a && !b;
    return a->Equals(b);
}

} // namespace Adv
