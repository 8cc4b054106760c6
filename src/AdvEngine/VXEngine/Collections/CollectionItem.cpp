/*
 * Keeps an item's state in the player profile and finds or loads its view prefabs. Flags and the
 * open-order stamp are read from and written to the profile on each call, under keys built from
 * the item's name and a location taken from its collection. Views go through the
 * AddressablesManager cache: LoadFromReference fills it, and ItemPrefab and ItemPrefabFull look
 * there before falling back to the authored prefabs. The name is therefore the shared key of saves
 * and cache alike.
 */
#include "AdvEngine/VXEngine/Collections/CollectionItem.h"

#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/VXEngine/Collections/Collection.h"
#include "AdvEngine/VXEngine/ContentPacks/AddressablesHelper.h"
#include "AdvEngine/VXEngine/ContentPacks/AddressablesManager.h"
#include "AdvEngine/VXEngine/ObjectsPool/PoolManager.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"

#include "Engine/Core/App.h"

ENGINE_TYPE(VX::CollectionItem, Engine::Asset, _name, _itemPrefab, _itemPrefabFull, _captionID, _descriptionID,
            _collection, _notificationEnabled, _isNews, _bGroup, _itemsInGroup, _bCompositeItem, _bCollectCompositeItem,
            _compositeItem, _itemPrefabReference, _itemFullPrefabReference, _componentItems, _action,
            _restrictForPlatforms);

namespace VX {
namespace {

/// Calls the wrapped callback the first time only.
Callback<> Once(Callback<> callback) {
    // The flag is shared, so copies of the returned callback count as one. It is set before the
    // call, so a nested call is ignored too.
    auto called = std::make_shared<bool>(false);
    return Callback<>([called, callback] {
        if (!std::exchange(*called, true)) callback();
    });
}

// Returns a new list of the items whose flag getter is true, in their original order and without
// null entries.
std::vector<Ref<CollectionItem>> Keep(const std::vector<Ref<CollectionItem>>& items,
                                      bool (CollectionItem::*flag)() const) {
    std::vector<Ref<CollectionItem>> kept;
    std::ranges::copy_if(items, std::back_inserter(kept),
                         [flag](const Ref<CollectionItem>& item) { return item && ((*item).*flag)(); });
    return kept;
}

} // namespace

// The name is part of the profile keys and the cache keys, so after a rename the flags saved under
// the old name are no longer read. SetName comes first because the move empties the argument.
void CollectionItem::SetItemName(std::string name) {
    Asset::SetName(name);
    _name = std::move(name);
}

Ref<SceneObject> CollectionItem::ItemPrefab() const {
    if (!App::IsEditor()) {
        if (const Ref<SceneObject> cached = AddressablesManager::GetItemPrefabByName(_name)) return cached;
    }
    return _itemPrefab;
}

Ref<SceneObject> CollectionItem::ItemPrefabFull() const {
    if (!App::IsEditor()) {
        if (const Ref<SceneObject> cached = AddressablesManager::GetItemPrefabByName(_name + "_Full")) return cached;
    }
    return _itemPrefabFull;
}

void CollectionItem::SetIsGroup(bool group) {
    if (group == _bGroup) return;
    _bGroup = group;
    _itemsInGroup.clear();
}

void CollectionItem::SetIsCompositeItem(bool composite) {
    // Without this check, setting the value it already has would destroy the existing components.
    if (composite == _bCompositeItem) return;
    _bCompositeItem = composite;
    for (const Ref<CollectionItem>& component : _componentItems) {
        if (component) Engine::Destroy(component);
    }
    _componentItems.clear();
}

std::string CollectionItem::Location() const {
    return _collection ? _collection->CollectionName() : std::string(NO_COLLECTION_LOCATION);
}

// The blade of a composite sword, with items named Sword and Blade, gets "Sword_Blade_collected";
// the same item outside a composite gets "Blade_collected". Setting or clearing the composite thus
// switches the item to another set of saved flags.
std::string CollectionItem::FlagName(std::string_view flag) const {
    if (_compositeItem) return _compositeItem->ItemName() + "_" + _name + std::string(flag);
    return _name + std::string(flag);
}

bool CollectionItem::Collected() const { return Profile::LoadLocalVar<bool>(FlagName("_collected"), Location()); }

void CollectionItem::SetCollected(bool collected) {
    Profile::SaveLocalVar(FlagName("_collected"), collected, Location());
    // Clearing the flag leaves the old stamp in the profile.
    if (collected) UpdateUseOrder();
}

bool CollectionItem::Done() const { return Profile::LoadLocalVar<bool>(FlagName("_done"), Location()); }

void CollectionItem::SetDone(bool done) { Profile::SaveLocalVar(FlagName("_done"), done, Location()); }

bool CollectionItem::Read() const { return Profile::LoadLocalVar<bool>(FlagName("_read"), Location()); }

void CollectionItem::SetRead(bool read) { Profile::SaveLocalVar(FlagName("_read"), read, Location()); }

Ref<CollectionItem> CollectionItem::GetComponentItem(const std::string& itemName) const {
    if (!_bCompositeItem) {
        Log::Error("CollectionItem:: GetComponentItem: item " + _name + " is not composite!");
        return nullptr;
    }
    Ref<CollectionItem> result;
    for (const Ref<CollectionItem>& component : _componentItems) {
        if (!component) continue;
        // A direct component wins at once, even over a group member of the same name found
        // earlier. Among group members the last match wins, as the search goes on and overwrites
        // the result.
        if (component->ItemName() == itemName) return component;
        if (!component->IsGroup()) continue;
        for (const Ref<CollectionItem>& member : component->ItemsInGroup()) {
            if (member && member->ItemName() == itemName) result = member;
        }
    }
    return result;
}

std::vector<Ref<CollectionItem>> CollectionItem::GetAllCollectedComponentItems() const {
    return Keep(_componentItems, &CollectionItem::Collected);
}

std::vector<Ref<CollectionItem>> CollectionItem::GetAllDoneComponentItems() const {
    return Keep(_componentItems, &CollectionItem::Done);
}

// With the counter at 4, the item is stamped 5 and the counter becomes 5, so a later call gives a
// higher stamp. Stamps start at 1, which leaves 0 for items that were never stamped. The key uses
// the bare item name, not FlagName.
void CollectionItem::UpdateUseOrder() {
    const int counter = Profile::LoadGlobalVar<int>(ITEM_OPEN_ORDER_COUNTER_VAR, false);
    Profile::SaveLocalVar(ITEM_OPEN_ORDER_VAR + _name, counter + 1, Location());
    Profile::SaveGlobalVar(ITEM_OPEN_ORDER_COUNTER_VAR, counter + 1, false);
}

int CollectionItem::OpenOrder() const { return Profile::LoadLocalVar<int>(ITEM_OPEN_ORDER_VAR + _name, Location()); }

void CollectionItem::LoadFromReference(Callback<> loadEnd) {
    // The view getters skip the cache in the editor, so nothing is loaded there and loadEnd does
    // not run.
    if (App::IsEditor()) return;
    // LoadViews may report twice, once for each view; the wrapper lets only the first report
    // through.
    LoadViews(Once(loadEnd)).Start(this);
}

Routine CollectionItem::LoadViews(Callback<> loadEnd) {
    if (_itemPrefabReference.IsSet()) {
        const Ref<PoolManager> pools = PoolManager::Instance();
        // A pooled object is cached at once, without waiting for an addressable load.
        const Ref<SceneObject> pooled = pools ? pools->Take<SceneObject>(_itemPrefabReference.AssetId) : nullptr;
        if (pooled) {
            AddressablesManager::CachedItemGameObject(_name, pooled);
            loadEnd();
        } else {
            const std::shared_ptr<AssetLoadTask> small =
                AddressablesHelper::LoadAsyncFromAddressable(_itemPrefabReference);
            co_await small;
            // A failed load caches nothing and reports nothing, and the routine goes on to the
            // full view. If that one succeeds, loadEnd runs while ItemPrefab may still be null; if
            // both fail, it does not run.
            if (const Ref<SceneObject> prefab = small->Result<SceneObject>()) {
                AddressablesManager::CachedItemGameObject(_name, prefab);
                loadEnd();
            }
        }
    }
    if (_itemFullPrefabReference.IsSet()) {
        const std::shared_ptr<AssetLoadTask> full =
            AddressablesHelper::LoadAsyncFromAddressable(_itemFullPrefabReference);
        co_await full;
        if (const Ref<SceneObject> prefab = full->Result<SceneObject>()) {
            AddressablesManager::CachedItemGameObject(_name + "_Full", prefab);
            loadEnd();
        }
    }
}

} // namespace VX
