#pragma once

#include "AdvEngine/ActionListCore/Action.h"

namespace VX {
class Collection;
class CollectionItem;
} // namespace VX

namespace Adv {

/// "Adv: Collect item": marks an item of a collection collected (or not), and may show it on the receive-item panel
/// or as a notification.
class advActionCollectItem : public Action {
public:
    advActionCollectItem();
    float Run(ActionParams param) override;

    Ref<VX::Collection> collection;
    Ref<VX::CollectionItem> item;
    Ref<VX::CollectionItem> componentItem;
    bool IsCollected = true;
    bool IsDone = true;
    bool ShowReceiveItemPanel = false;
    Ref<SceneObject> ReceiveItemPrefab;
    bool ShowNotice = false;
    float NoticeDelay = 0;
};

} // namespace Adv
