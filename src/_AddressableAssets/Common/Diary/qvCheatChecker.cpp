/*
 * With the named cheat on, marks the items of a collection as collected when this component is
 * created.
 */
#include "_AddressableAssets/Common/Diary/qvCheatChecker.h"

#include "AdvEngine/VXEngine/Cheats/CheatsManager.h"
#include "AdvEngine/VXEngine/Collections/Collection.h"
#include "AdvEngine/VXEngine/Collections/CollectionItem.h"

ENGINE_TYPE(QV1::qvCheatChecker, Engine::Component, CheatName, collection);

namespace QV1 {

void qvCheatChecker::OnCreate() {
    const Ref<CheatsManager> cheats = CheatsManager::Instance();
    // With the cheat off the collection is left untouched.
    if (!cheats || !collection || !cheats->GetCheatOn(CheatName)) return;
    for (const Ref<CollectionItem>& item : collection->GetAllItems()) {
        collection->SetItemCollected(item, true, /*dontShowNotification=*/true, /*IsDone=*/false);
        // A group is itself an item, and its members are marked one by one as well as the group.
        if (!item->IsGroup()) continue;
        for (const Ref<CollectionItem>& member : item->ItemsInGroup()) {
            collection->SetItemCollected(member, true, /*dontShowNotification=*/true, /*IsDone=*/false);
        }
    }
    // Comes after the loop and passes null, so none of the items collected above is named as the
    // newest.
    collection->SetNewItemInCollection(nullptr, /*bJustNowCollected=*/true, /*bNotificate=*/true);
}

} // namespace QV1
