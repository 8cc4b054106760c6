#include "AdvEngine/AdventureEngine/Inventory/advInventoryItemVisual.h"

#include "AdvEngine/AdventureEngine/Inventory/advInventoryItem.h"
#include "AdvEngine/VXEngine/Input/DragableObject.h"

ENGINE_TYPE(Adv::advInventoryItemVisual, Engine::Component, InventoryItem);

namespace Adv {

Ref<DragableObject> advInventoryItemVisual::GetDrag() {
    if (!dragItem_) dragItem_ = Owner().GetComponent<DragableObject>();
    return dragItem_;
}

bool advInventoryItemVisual::IsEnabled() {
    const Ref<DragableObject> drag = GetDrag();
    return drag && drag->IsEnabled();
}

} // namespace Adv
