#pragma once

#include "AdvEngine/VXEngine/ObjectsPool/ObjectsPool.h"

#include "Engine/Services/Bundles/KeyedAssets.h"

namespace VX {

class AssetLoadTask;

/// One template loaded through its keyed reference and handed to every taker; giving it back does nothing.
class AddressableReferencePoolItem : public AbstractObjectsPoolItem<SceneObject>,
                                     public std::enable_shared_from_this<AddressableReferencePoolItem> {
public:
    explicit AddressableReferencePoolItem(AssetReference reference) : _assetReference(std::move(reference)) {}

    Ref<Object> Take() override { return GetFreeItem(); }
    void Free(Ref<Object>) override {}
    void Free(Ref<SceneObject>) override {}
    /// The template once loaded; none before.
    Ref<SceneObject> GetFreeItem() override;
    Ref<SceneObject> GetOverdraft() override { return GetFreeItem(); }

protected:
    void InnerInit() override;
    void InnerDispose() override { _loadingAsset = nullptr; }

private:
    void Loaded(const std::shared_ptr<AssetLoadTask>& task);

    Ref<SceneObject> _loadingAsset;
    AssetReference _assetReference;
    std::shared_ptr<AssetLoadTask> _loading;
};

/// The templates of a list of keyed references, one item per asset id.
class AddressableReferencesPoolGroup : public AbstractObjectsPoolGroup<SceneObject> {
public:
    explicit AddressableReferencesPoolGroup(std::vector<AssetReference> references)
        : _assetReferences(std::move(references)) {}

protected:
    void InnerInit() override;
    void InnerDispose() override;

private:
    std::vector<AssetReference> _assetReferences;
};

} // namespace VX
