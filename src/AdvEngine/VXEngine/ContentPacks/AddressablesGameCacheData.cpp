/*
 * Keeps two separate maps from item name to template, one for items and one for collection
 * entries, so the same name can stand in both. Looking up a name that was not stored gives null,
 * and nothing here removes an entry.
 */
#include "AdvEngine/VXEngine/ContentPacks/AddressablesGameCacheData.h"

namespace VX {

Ref<SceneObject> AddressablesPrefabCache::GetItemsGameObjectByUniqName(const std::string& name) const {
    const auto found = _itemsData.find(name);
    return found == _itemsData.end() ? nullptr : found->second;
}

void AddressablesPrefabCache::AddItemsGameObject(const std::string& name, Ref<SceneObject> prefab) {
    // A second template under a stored name is dropped without notice, even when the stored one is
    // null.
    _itemsData.try_emplace(name, prefab);
}

Ref<SceneObject> AddressablesGameCacheData::GetItemPrefabByName(const std::string& name) const {
    return _addressablesItemsPrefabData.GetItemsGameObjectByUniqName(name);
}

void AddressablesGameCacheData::CachedItemGameObject(const std::string& name, Ref<SceneObject> prefab) {
    _addressablesItemsPrefabData.AddItemsGameObject(name, prefab);
}

Ref<SceneObject> AddressablesGameCacheData::GetCollectionItemPrefabByName(const std::string& name) const {
    return _addressablesCollectionItemsPrefabData.GetItemsGameObjectByUniqName(name);
}

void AddressablesGameCacheData::CachedCollectionItemGameObject(const std::string& name, Ref<SceneObject> prefab) {
    _addressablesCollectionItemsPrefabData.AddItemsGameObject(name, prefab);
}

} // namespace VX
