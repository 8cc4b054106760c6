/*
 * Keeps the state of a list of collectible items and tells the game when it changes.
 * SetItemCollected is the centre: it stores the item's state, completes a composite when its
 * components allow it, stamps the use order, moves the new-item marker, may open a notification
 * and raises the events last. Markers, use order and the player's notification choice are profile
 * variables filed under the collection's name, so renaming a collection loses sight of them. Items
 * are stored there by name and found again through GetItem.
 */
#include "AdvEngine/VXEngine/Collections/Collection.h"

#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/Collections/CollectionItem.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "AdvEngine/VXEngine/SceneManager/GameScenesManager.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"

#include "Engine/Content/Instantiate.h"
#include "Engine/Content/Resources.h"

ENGINE_TYPE(VX::Collection, Engine::Asset, _name, Items, _notificationEnabled, _lockNotifications,
            _notificationSceneName, _notificationInPrefab);

namespace VX {
namespace {

/// The first component of that name, also among the members of components that are groups.
Ref<CollectionItem> FindComponent(const Ref<CollectionItem>& composite, const std::string& name) {
    if (!composite || !composite->IsCompositeItem()) return nullptr;
    return composite->GetComponentItem(name);
}

void AppendExpanded(const std::vector<Ref<CollectionItem>>& source, std::vector<Ref<CollectionItem>>& out) {
    for (const Ref<CollectionItem>& item : source) {
        // Groups inside groups are opened to any depth and the group itself is not listed. Empty
        // entries are passed on, so callers of GetAllItemsList must check for null.
        if (item && item->IsGroup()) {
            AppendExpanded(item->ItemsInGroup(), out);
        } else {
            out.push_back(item);
        }
    }
}

std::string ReplaceAll(std::string text, std::string_view mark, const std::string& by) {
    // The search goes on behind the inserted text, so a replacement that contains the mark is not
    // expanded again. The mark must not be empty, or the loop would not end.
    for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + by.size())) {
        text.replace(at, mark.size(), by);
    }
    return text;
}

} // namespace

void Collection::SetItemCollected(Ref<CollectionItem> item, bool IsCollected, bool dontShowNotification, bool IsDone) {
    // The done flag is stored only together with a change of the collected state; a call that
    // alters IsDone alone ends here.
    if (!item || item->Collected() == IsCollected) return;
    item->SetCollected(IsCollected);
    item->SetDone(IsDone);
    // Uncollecting leaves the composite, the use order and the markers as they are.
    if (!IsCollected) {
        OnItemUncollectedBroadcast.Raise(this, item);
        OnItemUncollected.Raise(item);
        return;
    }
    const Ref<CollectionItem> composite = item->CompositeItem();
    if (composite) {
        if (item->CollectCompositeItem()) {
            // The completed composite goes through this same method. Its own notification is held
            // back when the component has notifications enabled, as the component's call shows one
            // below; otherwise the composite may show its own. This nested call finishes first, so
            // the composite's collected events come before the component's.
            SetItemCollected(composite, true, /*dontShowNotification=*/item->NotificationEnabled(), /*IsDone=*/false);
        }
        UpdateUseOrder();
        // The new marker names the composite, not the component, and stays where it was while the
        // composite is incomplete.
        if (composite->Collected()) SetNewItemInCollection(composite, true, true);
    } else {
        UpdateUseOrder();
        SetNewItemInCollection(item, true, true);
    }
    // A component of a composite that is still incomplete is collected without a notification.
    const bool wanted = item->NotificationEnabled() && (!composite || composite->Collected());
    if (wanted && !dontShowNotification && IsNotificationEnabled()) ShowNotification(item);
    // Raised after the state, use order and marker are written, so listeners already read the new
    // values.
    OnItemCollectedBroadcast.Raise(this, item);
    OnItemCollected.Raise(item);
}

void Collection::SetItemCollected(const std::string& itemName, bool IsCollected, bool dontShowNotification,
                                  bool isDone) {
    SetItemCollected(GetItem(itemName), IsCollected, dontShowNotification, isDone);
}

bool Collection::IsItemCollected(Ref<CollectionItem> item) const { return item && item->Collected(); }

bool Collection::IsItemCollected(const std::string& itemName) const { return IsItemCollected(GetItem(itemName)); }

Ref<CollectionItem> Collection::GetItem(const std::string& itemName, bool includeComponentItems) const {
    Ref<CollectionItem> result;
    for (const Ref<CollectionItem>& item : Items) {
        if (!item) continue;
        if (item->ItemName() == itemName) return item;
        if (item->IsGroup()) {
            for (const Ref<CollectionItem>& member : item->ItemsInGroup()) {
                if (!member) continue;
                if (member->ItemName() == itemName) {
                    // Leaves only the member loop. A later group may overwrite this result, and a
                    // later top-level item of the same name still wins by returning at once.
                    result = member;
                    break;
                }
                // A component is a stopgap: it is sought only while nothing is found, and a group
                // member found later replaces it.
                if (!result && includeComponentItems) result = FindComponent(member, itemName);
            }
        }
        if (!result && includeComponentItems) result = FindComponent(item, itemName);
    }
    return result;
}

Ref<CollectionItem> Collection::GetItemGroup(Ref<CollectionItem> item) const {
    Ref<CollectionItem> group;
    for (const Ref<CollectionItem>& candidate : Items) {
        if (!candidate || !candidate->IsGroup()) continue;
        if (std::ranges::find(candidate->ItemsInGroup(), item) != candidate->ItemsInGroup().end()) group = candidate;
    }
    return group;
}

std::vector<Ref<CollectionItem>> Collection::GetAllItemsList() const {
    std::vector<Ref<CollectionItem>> items;
    AppendExpanded(Items, items);
    return items;
}

std::vector<Ref<CollectionItem>> Collection::GetAllItems() const {
    std::vector<Ref<CollectionItem>> items;
    // Dropping null entries here lets the collected and done filters dereference without a check.
    std::ranges::copy_if(Items, std::back_inserter(items),
                         [](const Ref<CollectionItem>& item) { return item && item->IsRightPlatform(); });
    return items;
}

std::vector<Ref<CollectionItem>> Collection::GetAllCollectedItems() const {
    std::vector<Ref<CollectionItem>> items = GetAllItems();
    std::erase_if(items, [](const Ref<CollectionItem>& item) { return !item->Collected(); });
    return items;
}

std::vector<Ref<CollectionItem>> Collection::GetAllDoneItems() const {
    std::vector<Ref<CollectionItem>> items = GetAllItems();
    std::erase_if(items, [](const Ref<CollectionItem>& item) { return !item->Done(); });
    return items;
}

void Collection::CheckCollectioninItems() {
    for (const Ref<CollectionItem>& item : Items) {
        if (item) item->SetCollection(this);
    }
}

void Collection::UpdateUseOrder() {
    const bool exists = Profile::IsGlobalVarExist(COLLECTIONS_USE_ORDER_COUNTER_VAR, false);
    const int counter = exists ? Profile::LoadGlobalVar<int>(COLLECTIONS_USE_ORDER_COUNTER_VAR, false) : 0;
    // Nothing is written when this collection already holds the highest number. Otherwise it takes
    // the next one: with the counter at 4 and its own order at 2, both become 5. The test for 0
    // lets a never used collection get its first number although both values are equal.
    if (exists && counter != 0 && counter == GetUseOrder()) return;
    Profile::SaveLocalVar(COLLECTION_USE_ORDER_VAR, counter + 1, _name);
    Profile::SaveGlobalVar(COLLECTIONS_USE_ORDER_COUNTER_VAR, counter + 1, false);
}

int Collection::GetUseOrder() const {
    // Zero means never used, since the numbers handed out start at 1.
    if (!Profile::IsLocalVarExist(COLLECTION_USE_ORDER_VAR, _name)) return 0;
    return Profile::LoadLocalVar<int>(COLLECTION_USE_ORDER_VAR, _name);
}

void Collection::SetNewItemInCollection(Ref<CollectionItem> item, bool bJustNowCollected, bool bNotificate) {
    // An item barred on this platform leaves the old marker in place and raises nothing; a null
    // item clears the marker and is still announced if asked.
    if (item && !item->IsRightPlatform()) return;
    if (item) {
        Profile::SaveLocalVar(COLLECTION_NEW_ITEM_VAR, item->ItemName(), _name);
        // Set on the item object itself, while the marker goes to the profile.
        item->JustCollected = bJustNowCollected;
    } else {
        Profile::DeleteLocalVar(COLLECTION_NEW_ITEM_VAR, _name);
    }
    if (!bNotificate) return;
    OnNewItemInCollectionBroadcast.Raise(this, item, bJustNowCollected);
    OnNewItemInCollection.Raise(item, bJustNowCollected);
}

Ref<CollectionItem> Collection::GetNewItemInCollection(bool bOnlyJustCollected) const {
    if (!Profile::IsLocalVarExist(COLLECTION_NEW_ITEM_VAR, _name)) return nullptr;
    // A stored name that no longer matches an item gives none. Components are not searched here.
    const Ref<CollectionItem> item = GetItem(Profile::LoadLocalVar<std::string>(COLLECTION_NEW_ITEM_VAR, _name));
    if (!item || !item->IsRightPlatform()) return nullptr;
    if (bOnlyJustCollected && !item->JustCollected) return nullptr;
    return item;
}

void Collection::SetSelectedItemInCollection(Ref<CollectionItem> item) {
    if (!item) {
        Profile::DeleteLocalVar(COLLECTION_SELECTED_ITEM_VAR, _name);
        return;
    }
    Profile::SaveLocalVar(COLLECTION_SELECTED_ITEM_VAR, item->ItemName(), _name);
}

Ref<CollectionItem> Collection::GetSelectedItemInCollection() const {
    if (!Profile::IsLocalVarExist(COLLECTION_SELECTED_ITEM_VAR, _name)) return nullptr;
    // Looks through top-level items and group members only, which is why ShowNotification selects
    // the composite rather than its component.
    return GetItem(Profile::LoadLocalVar<std::string>(COLLECTION_SELECTED_ITEM_VAR, _name));
}

bool Collection::IsNotificationEnabled() const {
    if (!Profile::IsLocalVarExist(NOTIFICATION_ENABLED_VAR, _name)) return _notificationEnabled;
    return Profile::LoadLocalVar<bool>(NOTIFICATION_ENABLED_VAR, _name);
}

void Collection::SetNotificationEnabled(bool enabled) {
    Profile::SaveLocalVar(NOTIFICATION_ENABLED_VAR, enabled, _name);
}

std::string Collection::ResolvedNotificationSceneName() const {
    const Ref<GameManager> game = GameManager::Instance();
    const std::string chapter = game ? game->GetCurrentChapterName() : std::string();
    // Without a game manager the mark is replaced by nothing, not left in the name.
    return ReplaceAll(_notificationSceneName, CURRENT_CHAPTER_MARK, chapter);
}

void Collection::ShowNotification(Ref<CollectionItem> item) {
    const Ref<GameManager> game = GameManager::Instance();
    if (!item || isNotificationsLocked || (game && game->IsSingleLevelMode())) return;
    // Selected before the panel or prefab is opened, so the choice is already stored when that
    // starts.
    SetSelectedItemInCollection(item->CompositeItem() ? item->CompositeItem() : item);
    const std::string sceneName = ResolvedNotificationSceneName();
    if (_notificationInPrefab) {
        if (const Ref<SceneObject> prefab = Resources::Load<SceneObject>(sceneName)) {
            Instantiate(prefab)->SetName(prefab->Name());
        }
    } else {
        const Ref<ScenesLoader> loader = ScenesLoader::Instance();
        // A scene that is loaded or queued is not opened twice; the new selection and the event
        // below still go ahead.
        const bool pending = ScenesLoader::IsSceneLoaded(sceneName) || (loader && loader->IsSceneToLoad(sceneName));
        const Ref<GameScenesManager> scenes = GameScenesManager::Instance();
        if (!pending && scenes) scenes->LoadPanel(sceneName);
    }
    // The game manager runs the routine, so without one no lock is taken.
    if (_lockNotifications && game) game->RunCoroutine(LockNotificationsRoutine(this));
    OnItemNotificationBroadcast.Raise(item);
}

Routine Collection::LockNotificationsRoutine(Ref<Collection> collection) {
    // The lock belongs to this collection alone and drops its notifications rather than queueing
    // them; other collections can still show theirs.
    collection->isNotificationsLocked = true;
    co_await NextFrame();
    co_await Seconds(2);
    // Checked again because the collection may have gone during the wait of one frame and two
    // seconds.
    if (collection) collection->isNotificationsLocked = false;
}

} // namespace VX
