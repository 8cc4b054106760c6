#include "AdvEngine/AdventureEngine/Inventory/advInventoryVisual_Base.h"

#include "AdvEngine/AdventureEngine/Inventory/advInventoryItem.h"

ENGINE_TYPE(Adv::advInventoryVisual_Base, Engine::Component);

namespace Adv {
namespace {
RunStatic<std::vector<Ref<advInventoryVisual_Base>>> strips;
} // namespace

const std::vector<Ref<advInventoryVisual_Base>>& advInventoryVisual_Base::mAdvInventoryVisualList() { return *strips; }

void advInventoryVisual_Base::OnCreate() { strips->push_back(this); }

void advInventoryVisual_Base::OnDestroy() { std::erase(*strips, Ref<advInventoryVisual_Base>(this)); }

void advInventoryVisual_Base::SetNewInventory(Ref<advInventoryManager> inventory) {
    if (inventory == inventory_) return;
    inventory_ = inventory;
    shownItems_.clear();
}

void advInventoryVisual_Base::OnItemAdded(Ref<advInventoryItem> item, std::optional<Vec3> /*posInLocation*/,
                                          bool /*bShowPanel*/, Ref<Engine::Camera> /*locationCamera*/,
                                          Ref<ReceiveItemSettings> /*receiveSettings*/) {
    if (item) shownItems_.push_back(item);
}

} // namespace Adv
