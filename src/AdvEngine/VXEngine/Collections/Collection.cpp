#include "AdvEngine/VXEngine/Collections/Collection.h"

#include "AdvEngine/VXEngine/Collections/CollectionItem.h"

ENGINE_TYPE(VX::Collection, Engine::Asset, _name, Items);

namespace VX {

std::vector<Ref<CollectionItem>> Collection::GetAllItems() const {
    std::vector<Ref<CollectionItem>> items;
    std::ranges::copy_if(Items, std::back_inserter(items),
                         [](const Ref<CollectionItem>& item) { return item && item->IsRightPlatform(); });
    return items;
}

} // namespace VX
