#include "AdvEngine/VXEngine/Collections/CollectionItem.h"

#include "AdvEngine/VXEngine/Collections/Collection.h"
#include "AdvEngine/VXEngine/ContentPacks/AddressablesHelper.h"
#include "AdvEngine/VXEngine/ContentPacks/AddressablesManager.h"
#include "AdvEngine/VXEngine/ObjectsPool/PoolManager.h"

#include "Engine/Core/App.h"

ENGINE_TYPE(VX::CollectionItem, Engine::Asset, _name, _itemPrefab, _itemPrefabFull, _collection, _itemPrefabReference,
            _itemFullPrefabReference, _restrictForPlatforms);

namespace VX {
namespace {

/// Calls the wrapped callback the first time only.
Callback<> Once(Callback<> callback) {
    auto called = std::make_shared<bool>(false);
    return Callback<>([called, callback] {
        if (!std::exchange(*called, true)) callback();
    });
}

} // namespace

void CollectionItem::LoadFromReference(Callback<> loadEnd) {
    if (App::IsEditor()) return;
    LoadViews(Once(loadEnd)).Start(this);
}

Routine CollectionItem::LoadViews(Callback<> loadEnd) {
    if (_itemPrefabReference.IsSet()) {
        const Ref<PoolManager> pools = PoolManager::Instance();
        const Ref<SceneObject> pooled = pools ? pools->Take<SceneObject>(_itemPrefabReference.AssetId) : nullptr;
        if (pooled) {
            AddressablesManager::CachedItemGameObject(_name, pooled);
            loadEnd();
        } else {
            const std::shared_ptr<AssetLoadTask> small =
                AddressablesHelper::LoadAsyncFromAddressable(_itemPrefabReference);
            co_await small;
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
