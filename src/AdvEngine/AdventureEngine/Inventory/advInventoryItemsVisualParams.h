#pragma once

#include "AdvEngine/Game.h"

namespace VX {
class vxEffect;
}

namespace Adv {

/// How item views and places are made: on the resource template "InventoryItems/InventoryItemsParams".
class advInventoryItemsVisualParams : public Component {
public:
    /// Sibling position of a view with an interface picture, after the place's other children.
    int32_t DSortItems = 100;
    /// The drag box given to a view that has none.
    Vec2 ItemSize{0, 0};
    Ref<vxEffect> ItemAddEffect;
    /// Played when a dragged view goes back to its place.
    Ref<vxEffect> ItemReturnEffect;
    Ref<SceneObject> ItemPlacePrefab;
};

} // namespace Adv
