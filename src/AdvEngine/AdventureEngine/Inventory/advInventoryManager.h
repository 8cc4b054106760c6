#pragma once

#include "AdvEngine/Game.h"

namespace Adv {

class advAction;
class advInventoryItem;

/// The catalogue of inventory items, and the player's possession of them, kept in the profile location
/// "_advInventory_".
class advInventoryManager : public Engine::Asset {
public:
    using ItemAddedHandler = Callback<Ref<advInventoryItem>>;
    using ItemRemoveHandler = Callback<Ref<advInventoryItem>>;

    static constexpr const char* ProfileLocation = "_advInventory_";

    static inline StaticEvent<Ref<advInventoryItem>> _OnItemAdded;
    static inline StaticEvent<Ref<advInventoryItem>> _OnItemRemoved;

    /// The manager named by the game's references.
    static Ref<advInventoryManager> GetInstance();

    /// Gives one item, or one unit of it; true when something changed.
    static bool AddPlayerItem(Ref<advInventoryItem> item);
    static void RemovePlayerItem(Ref<advInventoryItem> item);
    /// The item's possession flag exists.
    static bool LoadPlayerHaveItem(Ref<advInventoryItem> item);
    static void SavePlayerHaveItem(Ref<advInventoryItem> item, bool bHave);
    static int32_t LoadPlayerItemTotalCount(Ref<advInventoryItem> item);
    static void SavePlayerItemTotalCount(Ref<advInventoryItem> item, int32_t totalCount);

    /// The catalogue, with the additional catalogues' items after it when asked.
    std::vector<Ref<advInventoryItem>> GetAllItems(bool alsoInAdditionalInventories);
    Ref<advInventoryItem> GetItem(const std::string& itemName, bool alsoInAdditionalInventories);

    std::vector<Ref<advInventoryItem>> SerializedItems;
    std::vector<Ref<advInventoryManager>> AdditionalInventories;
};

} // namespace Adv
