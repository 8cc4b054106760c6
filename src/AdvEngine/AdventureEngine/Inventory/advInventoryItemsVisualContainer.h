#pragma once

#include "AdvEngine/VXEngine/Singleton/SingletonMB.h"

namespace Adv {

/// Holds the views of inventory items while they are not in a strip, so they survive scene changes.
class advInventoryItemsVisualContainer : public VX::SingletonMB<advInventoryItemsVisualContainer> {
public:
    /// The container, made on first request.
    static Ref<advInventoryItemsVisualContainer> GetInstance() { return Instance(); }
};

} // namespace Adv
