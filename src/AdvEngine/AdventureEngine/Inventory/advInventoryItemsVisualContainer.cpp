#include "AdvEngine/AdventureEngine/Inventory/advInventoryItemsVisualContainer.h"

ENGINE_TYPE(Adv::advInventoryItemsVisualContainer, Engine::Component);
