/*
 * Marks the item in one go and never waits: Run returns 0 on each path. The panel and the delayed
 * notice come only after collecting, since the other branch returns early.
 */
#include "AdvEngine/ActionListCore/Steps/advActionCollectItem.h"

#include "AdvEngine/AdventureEngine/ReceiveItem/advReceiveItemPanel.h"
#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/Collections/Collection.h"
#include "AdvEngine/VXEngine/Collections/CollectionItem.h"

ENGINE_TYPE(Adv::advActionCollectItem, Adv::Action, collection, item, componentItem, IsCollected, IsDone,
            ShowReceiveItemPanel, ReceiveItemPrefab, ShowNotice, NoticeDelay);

namespace Adv {

namespace {

/// On the session's host, so that it outlives the list and its scene.
Routine ShowNoticeLater(Ref<Collection> collection, Ref<CollectionItem> item, float delay) {
    co_await Seconds(delay);
    // The collection may have gone during the delay, so it is tested here.
    if (collection) collection->ShowNotification(item);
}

} // namespace

advActionCollectItem::advActionCollectItem() {
    title = "Adv: Collect item";
    numSockets = 0;
}

float advActionCollectItem::Run(ActionParams /*param*/) {
    if (!collection || !item) return 0;
    // For a composite item the chosen component is marked; without a component, the composite
    // itself is.
    const Ref<CollectionItem> target = item->IsCompositeItem() && componentItem ? componentItem : item;
    if (IsCollected) {
        // The IsDone field counts only when the mark is taken away; collecting passes false.
        collection->SetItemCollected(target, true, /*dontShowNotification=*/false, /*IsDone=*/false);
    } else {
        collection->SetItemCollected(target, false, /*dontShowNotification=*/false, IsDone);
        return 0;
    }
    if (ShowReceiveItemPanel) advReceiveItemPanel::Show("ReceiveItemPanel", ReceiveItemPrefab);
    if (ShowNotice) {
        if (const Ref<GameManager> game = GameManager::Instance()) {
            // The notice is given item even when a component was marked.
            game->StartRoutine(ShowNoticeLater(collection, item, NoticeDelay));
        }
    }
    return 0;
}

} // namespace Adv
