#pragma once

#include "AdvEngine/Game.h"

namespace Adv {

/// On a zone: the template with which the inventory strip shows the item the zone's action gives.
class ReceiveItemSettings : public Component {
public:
    Ref<SceneObject> ReceiveItemPrefab;
};

} // namespace Adv
