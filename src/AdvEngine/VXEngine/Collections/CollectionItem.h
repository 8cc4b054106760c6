#pragma once

#include "AdvEngine/Game.h"
#include "AdvEngine/Platforms/PlatformRestriction.h"

#include "Engine/Services/Bundles/KeyedAssets.h"

namespace VX {

class Collection;

/// One collectible item. Its views may come from a content pack, through keyed references.
class CollectionItem : public Asset {
public:
    const std::string& ItemName() const { return _name; }
    Ref<VX::Collection> Collection() const { return _collection; }
    const AssetReference& ItemPrefabReference() const { return _itemPrefabReference; }
    const AssetReference& ItemFullPrefabReference() const { return _itemFullPrefabReference; }
    /// Whether the item exists on this platform.
    bool IsRightPlatform() const { return _restrictForPlatforms.IsRightPlatform(); }

    /// Loads the small view (from the object pools when they have it) and the full view into the packs' cache, under
    /// the name and the name + "_Full"; `loadEnd` runs once, after the first of them is cached.
    void LoadFromReference(Callback<> loadEnd = {});

private:
    Routine LoadViews(Callback<> loadEnd);

    std::string _name = "NewItem";
    Ref<SceneObject> _itemPrefab;
    Ref<SceneObject> _itemPrefabFull;
    Ref<VX::Collection> _collection;
    AssetReference _itemPrefabReference;
    AssetReference _itemFullPrefabReference;
    PlatformRestriction _restrictForPlatforms;
};

} // namespace VX
