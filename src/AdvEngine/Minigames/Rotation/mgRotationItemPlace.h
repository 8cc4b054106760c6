#pragma once

#include "AdvEngine/Game.h"

namespace Minigames {

class mgRotationItem;

/// A fixed spot that holds one rotation item; where items change places, the place keeps what stands on it.
class mgRotationItemPlace : public Component {
public:
    /// As authored, the item that starts here; then the item that stands here now, kept by mgRotationItem::SetPlace.
    Ref<mgRotationItem> Item;
};

} // namespace Minigames
