#pragma once

#include "AdvEngine/Game.h"

namespace VX {
class DragableObject;
}

namespace Adv {

class advInventoryItem;

/// The on-screen view of an inventory item: its picture and the drag component that carries it onto zones. A dragged
/// object that carries one is an inventory item.
class advInventoryItemVisual : public Component {
public:
    /// The item shown.
    Ref<advInventoryItem> InventoryItem;

    /// The drag component on the same object, looked up once.
    Ref<DragableObject> GetDrag();
    /// The drag component exists and is enabled.
    bool IsEnabled();

private:
    Ref<DragableObject> dragItem_;
};

} // namespace Adv
