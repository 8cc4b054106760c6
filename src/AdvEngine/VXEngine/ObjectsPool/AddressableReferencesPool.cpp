/*
 * Loads one template per asset id and lends the same object to each taker. The group's Init builds
 * and starts an item for each distinct id; the item's Take yields none until Loaded has put the
 * template in Pool. Disposal clears that state, and a load that ends later is dropped.
 */
#include "AdvEngine/VXEngine/ObjectsPool/AddressableReferencesPool.h"

#include "AdvEngine/VXEngine/ContentPacks/AddressablesHelper.h"

namespace VX {

Ref<SceneObject> AddressableReferencePoolItem::GetFreeItem() {
    return Pool.empty() ? _loadingAsset : Pool.front().As<SceneObject>();
}

void AddressableReferencePoolItem::InnerInit() {
    _loading = AddressablesHelper::LoadAsyncFromAddressable(_assetReference);
    const std::shared_ptr<AssetLoadTask> task = _loading;
    // The weak pointer lets an item die while its load still runs. weak_from_this needs the item
    // to be owned by a shared_ptr, as the group makes it.
    const std::weak_ptr<AddressableReferencePoolItem> weak = weak_from_this();
    task->OnCompleted.Add([weak, task] {
        if (const auto item = weak.lock()) item->Loaded(task);
    });
}

void AddressableReferencePoolItem::Loaded(const std::shared_ptr<AssetLoadTask>& task) {
    // A load that a disposal overtook brings nothing.
    if (task != _loading || !InitCompleted) return;
    _loadingAsset = task->Result<SceneObject>();
    if (_loadingAsset) Pool.push_back(_loadingAsset);
}

void AddressableReferencesPoolGroup::InnerInit() {
    for (const AssetReference& reference : _assetReferences) {
        // Items without a keyed template have the empty id, which nobody asks for; one item per id.
        if (!reference.IsSet() || ObjectItems.contains(reference.AssetId)) continue;
        auto item = std::make_shared<AddressableReferencePoolItem>(reference);
        item->Init();
        ObjectItems[reference.AssetId] = item;
    }
}

void AddressableReferencesPoolGroup::InnerDispose() {
    for (const auto& [id, item] : Items()) item->Dispose();
}

} // namespace VX
