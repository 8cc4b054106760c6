#pragma once

#include "AdvEngine/Game.h"
#include "AdvEngine/Platforms/PlatformRestriction.h"

#include "Engine/Services/Bundles/KeyedAssets.h"

#include <string>
#include <vector>

namespace Adv {
class advAction;
}

namespace VX {

class Collection;

/// One collectible item: plain, a group (whose members are items of their own, such as the tiers of an
/// achievement) or a composite (whose components are the pieces of one whole and keep their flags under its name).
/// Its views may come from a content pack, through keyed references.
class CollectionItem : public Asset {
public:
    static constexpr const char* ITEM_OPEN_ORDER_VAR = "_Item_Open_Order_";
    static constexpr const char* ITEM_OPEN_ORDER_COUNTER_VAR = "_Item_Open_Order_Counter_";
    /// Where the flags of an item without a collection are kept.
    static constexpr const char* NO_COLLECTION_LOCATION = "Collection_";

    /// The item became new in this run by being collected now.
    bool JustCollected = false;

    const std::string& ItemName() const { return _name; }
    /// Renames the item and its asset.
    void SetItemName(std::string name);
    /// The small view: the packs' cached one under the item's name when there is one, else the authored one.
    Ref<SceneObject> ItemPrefab() const;
    /// The full-size view: cached under the name + "_Full", else the authored one.
    Ref<SceneObject> ItemPrefabFull() const;
    const std::string& CaptionID() const { return _captionID; }
    const std::string& DescriptionID() const { return _descriptionID; }
    Ref<VX::Collection> Collection() const { return _collection; }
    void SetCollection(Ref<VX::Collection> collection) { _collection = collection; }
    bool NotificationEnabled() const { return _notificationEnabled; }
    void SetNotificationEnabled(bool enabled) { _notificationEnabled = enabled; }
    bool IsNews() const { return _isNews; }
    bool IsGroup() const { return _bGroup; }
    /// Switching empties and drops the member list (the members stay), with a new empty one when now a group.
    void SetIsGroup(bool group);
    const std::vector<Ref<CollectionItem>>& ItemsInGroup() const { return _itemsInGroup; }
    void SetItemsInGroup(std::vector<Ref<CollectionItem>> items) { _itemsInGroup = std::move(items); }
    bool IsCompositeItem() const { return _bCompositeItem; }
    /// Switching destroys the components, which the composite owns.
    void SetIsCompositeItem(bool composite);
    bool CollectCompositeItem() const { return _bCollectCompositeItem; }
    void SetCollectCompositeItem(bool collect) { _bCollectCompositeItem = collect; }
    Ref<CollectionItem> CompositeItem() const { return _compositeItem; }
    void SetCompositeItem(Ref<CollectionItem> composite) { _compositeItem = composite; }
    const std::vector<Ref<CollectionItem>>& ComponentItems() const { return _componentItems; }
    void SetComponentItems(std::vector<Ref<CollectionItem>> items) { _componentItems = std::move(items); }
    const AssetReference& ItemPrefabReference() const { return _itemPrefabReference; }
    const AssetReference& ItemFullPrefabReference() const { return _itemFullPrefabReference; }
    /// The adventure action whose execution means the item was found.
    Ref<Adv::advAction> action() const { return _action; }
    void SetAction(Ref<Adv::advAction> action) { _action = action; }
    /// Whether the item exists on this platform.
    bool IsRightPlatform() const { return _restrictForPlatforms.IsRightPlatform(); }
    bool IsComponent() const { return bool(_compositeItem); }

    // The saved flags of the current profile. Writing them bypasses the collect events.
    bool Collected() const;
    /// Writing true also stamps the open order.
    void SetCollected(bool collected);
    bool Done() const;
    void SetDone(bool done);
    bool Read() const;
    void SetRead(bool read);

    /// The profile location of the item's state.
    std::string Location() const;

    /// The component of that name, also inside components that are groups; logs on an item that is not composite.
    Ref<CollectionItem> GetComponentItem(const std::string& itemName) const;
    const std::vector<Ref<CollectionItem>>& GetAllComponentItems() const { return ComponentItems(); }
    std::vector<Ref<CollectionItem>> GetAllCollectedComponentItems() const;
    std::vector<Ref<CollectionItem>> GetAllDoneComponentItems() const;

    /// Gives the item the next open-order stamp of the profile.
    void UpdateUseOrder();
    /// The stamp of the current profile (0 when never collected), read afresh so that a profile switch or a replay
    /// never sorts by another profile's stamps.
    int OpenOrder() const;

    /// Loads the small view (from the object pools when they have it) and the full view into the packs' cache, under
    /// the name and the name + "_Full"; `loadEnd` runs once, after the first of them is cached.
    void LoadFromReference(Callback<> loadEnd = {});

private:
    Routine LoadViews(Callback<> loadEnd);
    /// The name of a flag: a component's flags are kept under its composite's name.
    std::string FlagName(std::string_view flag) const;

    std::string _name = "NewItem";
    Ref<SceneObject> _itemPrefab;
    Ref<SceneObject> _itemPrefabFull;
    std::string _captionID;
    std::string _descriptionID;
    Ref<VX::Collection> _collection;
    bool _notificationEnabled = true;
    bool _isNews = true;
    bool _bGroup = false;
    std::vector<Ref<CollectionItem>> _itemsInGroup;
    bool _bCompositeItem = false;
    bool _bCollectCompositeItem = true;
    Ref<CollectionItem> _compositeItem;
    AssetReference _itemPrefabReference;
    AssetReference _itemFullPrefabReference;
    std::vector<Ref<CollectionItem>> _componentItems;
    Ref<Adv::advAction> _action;
    PlatformRestriction _restrictForPlatforms;
};

} // namespace VX
