#pragma once

#include "AdvEngine/VXEngine/Interface/ButtonHandler.h"

#include <string>

// The buttons of the collection views: a mode tab and an item's detail button.

namespace VX {

class Collection;

/// A tab of a collection view: a click selects its collection in every open view.
class CollectionMode : public ButtonHandler {
public:
    using ModeSelectHandler = Callback<Ref<CollectionMode>>;
    static inline StaticEvent<Ref<CollectionMode>> OnModeClick;

    Ref<Collection> collection;

    void OnButtonClick() override;
};

/// Opens the detail panel of its place's item.
class CollectionItemButton : public ButtonHandler {
public:
    std::string SceneName;

    void OnButtonClick() override;
};

} // namespace VX
