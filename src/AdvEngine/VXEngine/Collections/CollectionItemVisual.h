#pragma once

#include "AdvEngine/Game.h"

#include <string>

namespace VX {

class Collection;
class CollectionItem;
class CollectionItemPlace;

/// The detail panel's view of the collection's selected item, shown large.
class CollectionItemVisual : public Component {
public:
    Ref<Collection> collection;
    Ref<CollectionItemPlace> placeholder;
    Ref<CollectionItem> Item;
    Ref<SceneObject> CreatedItem;

    void CreatedItemObject();
    Ref<SceneObject> CreateItemTransform(Ref<CollectionItem> item);
    /// Puts a localisation term on a text object, or the id itself as text where it cannot be localised.
    static void SetText(Ref<SceneObject> obj, const std::string& termId);
    virtual void OnItemShow(Ref<CollectionItem> /*item*/) {}

protected:
    void OnFirstFrame() override;
};

} // namespace VX
