#include "AdvEngine/AdventureEngine/Inventory/advInventoryVisual_Base.h"

#include "AdvEngine/AdventureEngine/Inventory/advInventoryItem.h"

ENGINE_TYPE(Adv::advInventoryVisual_Base, Engine::Component);

namespace Adv {

void advInventoryVisual_Base::OnItemAdded(Ref<advInventoryItem> item, std::optional<Vec3> /*posInLocation*/,
                                          bool /*bShowPanel*/, Ref<Engine::Camera> /*locationCamera*/,
                                          Ref<ReceiveItemSettings> /*receiveSettings*/) {
    if (item) shownItems_.push_back(item);
}

} // namespace Adv
