#pragma once

#include "AdvEngine/Game.h"
#include "Engine/Services/Bundles/KeyedAssets.h"

namespace Adv {

class advInventoryItemVisual;

/// The definition of one inventory item. Whether the player holds it lives in the profile, under its unique name.
class advInventoryItem : public Engine::Asset {
public:
    const std::string& ItemName() const { return Name_; }
    /// Also renames the asset.
    void SetItemName(std::string name);
    /// The save name when there is one, else the name: it names every profile variable of the item.
    const std::string& UniqItemName() const { return SaveName.empty() ? Name_ : SaveName; }
    int32_t TotalCount() const { return totalCount; }
    /// The view template: the one cached from its content pack under the unique name, else the authored one.
    Ref<SceneObject> ItemPrefab() const;
    const AssetReference& ItemPrefabReference() const { return itemPrefabReference_; }

    /// Loads the view template from its content pack and calls back once it is cached. Without a reference nothing
    /// happens and the callback is not called; neither is it after a failed load.
    void LoadFromReference(Callback<> loadEndCallback = {});

    /// Same unique name, compared as text: two names whose hashes collide are still two items.
    bool Equals(Ref<advInventoryItem> other) const;
    /// The hash of the unique name, for hashed containers only; never a test of equality.
    int32_t GetHashCode() const;

    std::string DisplayNameID;
    /// Units the item consists of; 1 means whole at once.
    int32_t totalCount = 1;
    std::string SaveName;
    /// Run-time copy of the saved adding order.
    int32_t AddingOrder = 0;
    /// The item's view, once made.
    Ref<advInventoryItemVisual> VisualItem;

private:
    void OnLoaded() override;
    Routine LoadView(Callback<> loadEndCallback);

    std::string Name_ = "NewItem";
    Ref<SceneObject> itemPrefab_;
    AssetReference itemPrefabReference_;
};

/// Both missing, or equal.
bool SameItem(Ref<advInventoryItem> a, Ref<advInventoryItem> b);

} // namespace Adv
