#pragma once

#include "AdvEngine/Game.h"

namespace Adv {

class advAction;
class advInventoryItem;

/// The catalogue of inventory items, and the player's possession of them, kept in the profile location
/// "_advInventory_": an item is held while its flag variable exists. The main manager (named by the game's
/// references) also takes used items, gives received ones and takes listed ones as actions execute.
class advInventoryManager : public Engine::Asset {
public:
    using ItemAddedHandler = Callback<Ref<advInventoryItem>>;
    using ItemRemoveHandler = Callback<Ref<advInventoryItem>>;

    static constexpr const char* ProfileLocation = "_advInventory_";

    /// Raised for every item, or part of one, that is given.
    static inline StaticEvent<Ref<advInventoryItem>> _OnItemAdded;
    /// Raised for every held item that is taken away.
    static inline StaticEvent<Ref<advInventoryItem>> _OnItemRemoved;
    /// Raised by each manager once it has updated its own list for a removal.
    Event<Ref<advInventoryItem>> OnItemRemoved;

    /// The manager named by the game's references.
    static Ref<advInventoryManager> GetInstance();

    /// Gives one item, or one part of it; true when something changed.
    static bool AddPlayerItem(Ref<advInventoryItem> item);
    static void RemovePlayerItem(Ref<advInventoryItem> item);
    /// The item's possession flag exists.
    static bool LoadPlayerHaveItem(Ref<advInventoryItem> item);
    /// Held, or, for an item with a save name, some item of the same name is held.
    static bool IsPlayerHaveItem(Ref<advInventoryItem> item);
    /// Some item of that name in the main catalogue or its additional ones is held.
    static bool IsPlayerHaveItemWithSameName(const std::string& name);
    static void SavePlayerHaveItem(Ref<advInventoryItem> item, bool bHave);
    static int32_t LoadPlayerItemTotalCount(Ref<advInventoryItem> item);
    static void SavePlayerItemTotalCount(Ref<advInventoryItem> item, int32_t totalCount);
    static int32_t LoadItemAddingOrder(Ref<advInventoryItem> item);
    static void SaveItemAddingOrder(Ref<advInventoryItem> item, int32_t addingOrder);

    /// The catalogue, with the additional catalogues' items (nested ones too) after it when asked.
    std::vector<Ref<advInventoryItem>> GetAllItems(bool alsoInAdditionalInventories);
    /// The first item of that name; the additional catalogues (one level) are searched when asked.
    Ref<advInventoryItem> GetItem(const std::string& itemName, bool alsoInAdditionalInventories);
    /// The item whose pack reference points at that asset.
    Ref<advInventoryItem> TryGetOriginalItem(const std::string& assetGuid);
    const std::vector<Ref<advInventoryManager>>& GetAddInventories() const { return AdditionalInventories; }
    /// This catalogue's held items (or items with a part found), in adding order; loaded on first use.
    const std::vector<Ref<advInventoryItem>>& GetAllPlayerItems();
    void LoadPlayerItems();
    void SortItemsByAddingOrder();
    /// Forgets every item of this catalogue, raising nothing.
    void RemoveAllPlayerItems();
    bool Contains(Ref<advInventoryItem> item) const;

    std::vector<Ref<advInventoryItem>> SerializedItems;
    std::vector<Ref<advInventoryManager>> AdditionalInventories;
    int32_t LastItemAddingOrder = 0;
    bool bLoaded = false;
    std::vector<Ref<advInventoryItem>> PlayerItems;

private:
    void OnLoaded() override;
    void OnActionExecute(Ref<advAction> action);
    void ItemAdded(Ref<advInventoryItem> item);
    void ItemRemoved(Ref<advInventoryItem> item);
    void OnProfileCnanged(std::string profileName);
};

/// Picks an item by name while authoring; the game itself never reads it.
struct advInventoryItemSelect {
    std::string ItemName;
    bool bEdit = false;
    std::vector<std::string> item_names;
    Ref<advInventoryItem> Item;
};

/// Items by adding order; a missing item comes first.
struct OrderComparer {
    bool operator()(const Ref<advInventoryItem>& a, const Ref<advInventoryItem>& b) const;
};

} // namespace Adv
