#pragma once

#include "AdvEngine/Game.h"

#include <map>

namespace VX {

/// Templates loaded from packs, by unique item name. The first template stored under a name stays.
class AddressablesPrefabCache {
public:
    Ref<SceneObject> GetItemsGameObjectByUniqName(const std::string& name) const;
    void AddItemsGameObject(const std::string& name, Ref<SceneObject> prefab);

private:
    std::map<std::string, Ref<SceneObject>, std::less<>> _itemsData;
};

using AddressablesItemsPrefabData = AddressablesPrefabCache;
using AddressablesCollectionItemsPrefabData = AddressablesPrefabCache;

/// The two template caches of the packs: inventory items, and collection entries.
class AddressablesGameCacheData {
public:
    Ref<SceneObject> GetItemPrefabByName(const std::string& name) const;
    void CachedItemGameObject(const std::string& name, Ref<SceneObject> prefab);
    Ref<SceneObject> GetCollectionItemPrefabByName(const std::string& name) const;
    void CachedCollectionItemGameObject(const std::string& name, Ref<SceneObject> prefab);

private:
    AddressablesItemsPrefabData _addressablesItemsPrefabData;
    AddressablesCollectionItemsPrefabData _addressablesCollectionItemsPrefabData;
};

} // namespace VX
