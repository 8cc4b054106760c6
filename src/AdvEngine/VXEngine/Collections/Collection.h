#pragma once

#include "AdvEngine/Game.h"

#include <string>
#include <vector>

namespace VX {

class CollectionItem;

/// A list of collectible items (facts, clues, journal entries, figurines, achievements). The asset holds only
/// definitions: whether an item is collected, done or read, the new and selected markers and the use order live in
/// the current profile, under the collection's name.
class Collection : public Asset {
public:
    static constexpr const char* NOTIFICATION_ENABLED_VAR = "_NotificationEnabledByPlayer_";
    static constexpr const char* COLLECTION_USE_ORDER_VAR = "_Collection_Use_Order_";
    static constexpr const char* COLLECTIONS_USE_ORDER_COUNTER_VAR = "_Collection_Use_Order_Counter_";
    static constexpr const char* COLLECTION_NEW_ITEM_VAR = "_New_Collected_Item_";
    static constexpr const char* COLLECTION_SELECTED_ITEM_VAR = "_Selected_Item_";
    static constexpr const char* CURRENT_CHAPTER_MARK = "[CurrentChapter]";

    using NewItemHandler = Callback<Ref<Collection>, Ref<CollectionItem>, bool /*bJustNowCollected*/>;
    using NewItem2Handler = Callback<Ref<CollectionItem>, bool /*bJustNowCollected*/>;
    using ItemCollectHandler = Callback<Ref<Collection>, Ref<CollectionItem>>;
    using ItemCollect2Handler = Callback<Ref<CollectionItem>>;
    using ItemNotificationHandler = Callback<Ref<CollectionItem>>;

    /// The new-item marker was set or cleared (item none) in some collection.
    static inline StaticEvent<Ref<Collection>, Ref<CollectionItem>, bool> OnNewItemInCollectionBroadcast;
    Event<Ref<CollectionItem>, bool> OnNewItemInCollection;
    /// An item of some collection became collected.
    static inline StaticEvent<Ref<Collection>, Ref<CollectionItem>> OnItemCollectedBroadcast;
    Event<Ref<CollectionItem>> OnItemCollected;
    static inline StaticEvent<Ref<Collection>, Ref<CollectionItem>> OnItemUncollectedBroadcast;
    Event<Ref<CollectionItem>> OnItemUncollected;
    /// Raised when a collect notification shows, with its item.
    static inline StaticEvent<Ref<CollectionItem>> OnItemNotificationBroadcast;

    /// The top-level items in authored order; group members and components are reached through them.
    std::vector<Ref<CollectionItem>> Items;

    /// The collection's name: the profile location of its items' state.
    const std::string& CollectionName() const { return _name; }
    void SetCollectionName(std::string name) { _name = std::move(name); }
    bool NotificationEnabledSerialized() const { return _notificationEnabled; }
    void SetNotificationEnabledSerialized(bool enabled) { _notificationEnabled = enabled; }
    bool LockNotifications() const { return _lockNotifications; }
    void SetLockNotifications(bool lock) { _lockNotifications = lock; }
    const std::string& NotificationSceneName() const { return _notificationSceneName; }
    void SetNotificationSceneName(std::string name) { _notificationSceneName = std::move(name); }
    bool NotificationInPrefab() const { return _notificationInPrefab; }
    bool IsNotificationsLocked() const { return isNotificationsLocked; }

    /// Collects or uncollects the item: stores it, stamps the orders, moves the new marker, may show the collect
    /// notification and raises the collect events. An unchanged state writes and raises nothing.
    virtual void SetItemCollected(Ref<CollectionItem> item, bool IsCollected, bool dontShowNotification = false,
                                  bool IsDone = false);
    /// The same for the top-level or group item of that name; an unknown name does nothing.
    void SetItemCollected(const std::string& itemName, bool IsCollected, bool dontShowNotification = false,
                          bool isDone = false);
    bool IsItemCollected(Ref<CollectionItem> item) const;
    bool IsItemCollected(const std::string& itemName) const;

    /// The item of that name: a top-level item at once, else the last group member so named, else (when asked) the
    /// first such component.
    Ref<CollectionItem> GetItem(const std::string& itemName, bool includeComponentItems = false) const;
    /// The (last) top-level group whose member list holds this very item.
    Ref<CollectionItem> GetItemGroup(Ref<CollectionItem> item) const;
    /// Every item in authored order, groups replaced by their members; no platform filter.
    std::vector<Ref<CollectionItem>> GetAllItemsList() const;
    /// The top-level items that are set and allowed on this platform, in authored order; groups are not expanded.
    std::vector<Ref<CollectionItem>> GetAllItems() const;
    std::vector<Ref<CollectionItem>> GetAllCollectedItems() const;
    std::vector<Ref<CollectionItem>> GetAllDoneItems() const;
    /// Points every top-level item at this collection.
    void CheckCollectioninItems();

    void SetCollectionUsed() { UpdateUseOrder(); }
    /// Makes this the most recently used collection of the profile.
    void UpdateUseOrder();
    int GetUseOrder() const;

    void SetNewItemInCollection(Ref<CollectionItem> item, bool bJustNowCollected, bool bNotificate);
    /// The item named by the new marker; with `bOnlyJustCollected`, only one collected in this run.
    Ref<CollectionItem> GetNewItemInCollection(bool bOnlyJustCollected) const;
    void SetSelectedItemInCollection(Ref<CollectionItem> item);
    Ref<CollectionItem> GetSelectedItemInCollection() const;

    /// The player's choice when made, else the authored default.
    bool IsNotificationEnabled() const;
    void SetNotificationEnabled(bool enabled);

    /// Opens the collect notification of the item (its composite when it has one).
    virtual void ShowNotification(Ref<CollectionItem> item);

    /// The notification scene name with the current chapter put in.
    std::string ResolvedNotificationSceneName() const;

private:
    static Routine LockNotificationsRoutine(Ref<Collection> collection);

    std::string _name = "New collection";
    bool _notificationEnabled = false;
    bool _lockNotifications = false;
    std::string _notificationSceneName;
    bool _notificationInPrefab = false;
    bool isNotificationsLocked = false;
};

} // namespace VX
