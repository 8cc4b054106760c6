#pragma once

#include "AdvEngine/Game.h"

namespace VX {

class CollectionItem;

/// A list of collectible items (facts, clues, figurines, achievements). Its name is the profile location of their
/// state.
class Collection : public Asset {
public:
    using ItemNotificationHandler = Callback<Ref<CollectionItem>>;
    /// Raised when a collect notification shows, with its item.
    static inline StaticEvent<Ref<CollectionItem>> OnItemNotificationBroadcast;

    std::vector<Ref<CollectionItem>> Items;

    const std::string& CollectionName() const { return _name; }
    /// The top-level items that are set and allowed on this platform, in authored order; groups are not expanded.
    std::vector<Ref<CollectionItem>> GetAllItems() const;

private:
    std::string _name = "New collection";
};

} // namespace VX
