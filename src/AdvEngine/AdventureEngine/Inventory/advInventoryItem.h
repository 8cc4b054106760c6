#pragma once

#include "AdvEngine/Game.h"
#include "Engine/Services/Bundles/KeyedAssets.h"

namespace Adv {

/// The definition of one inventory item. Whether the player holds it lives in the profile, under its unique name.
class advInventoryItem : public Engine::Asset {
public:
    const std::string& ItemName() const { return Name_; }
    /// Also renames the asset.
    void SetItemName(std::string name);
    /// The save name when there is one, else the name: it names every profile variable of the item.
    const std::string& UniqItemName() const { return SaveName.empty() ? Name_ : SaveName; }
    int32_t TotalCount() const { return totalCount; }

    /// Same unique name.
    bool Equals(Ref<advInventoryItem> other) const;
    int32_t GetHashCode() const;

    std::string DisplayNameID;
    Ref<SceneObject> ItemPrefab;
    /// Units the item consists of; 1 means whole at once.
    int32_t totalCount = 1;
    std::string SaveName;
    int32_t AddingOrder = 0;
    /// The view template inside a content pack, when it has one.
    AssetReference ItemPrefabReference;

private:
    void OnLoaded() override;

    std::string Name_ = "NewItem";
};

/// Both missing, or equal.
bool SameItem(Ref<advInventoryItem> a, Ref<advInventoryItem> b);

} // namespace Adv
