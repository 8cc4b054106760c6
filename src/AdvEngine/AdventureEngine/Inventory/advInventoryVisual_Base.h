#pragma once

#include "AdvEngine/AdventureEngine/Inventory/DestroyListCoroutine.h"
#include "AdvEngine/Game.h"

#include <optional>

namespace Engine {
class Camera;
}

namespace VX {
class MouseWheelScrollObject;
}

namespace Adv {

class advInventoryItem;
class advInventoryItemAddPanel;
class advInventoryItemPlace;
class advInventoryItemVisual;
class advInventoryManager;
class ReceiveItemSettings;

/// The base of every inventory strip: it lends the held items' views from the shared container, one item a frame,
/// takes items as they arrive and leave, and rebuilds after a profile change or a replay switch. Only the selected
/// strip takes items. The concrete strips lay out, scroll and animate through the hooks.
class advInventoryVisual_Base : public Engine::Component {
public:
    using CreatingDelegate = Callback<>;
    using VisualItemCreatedHandler = Callback<Ref<advInventoryItemVisual>>;
    using UpdateItemsHandler = Callback<>;

    /// Raised with each view newly attached to a strip.
    static inline StaticEvent<Ref<advInventoryItemVisual>> OnItemCreatedEvent;
    /// Raised on every UpdateItems.
    static inline StaticEvent<> OnItemsUpdated;
    /// When set, a rebuild attaches one item a frame.
    static inline RunStatic<bool> bGraduallyItemsCreate{true};

    /// The first strip that is alive, active and enabled.
    static Ref<advInventoryVisual_Base> GetAdvInventoryVisual();
    /// Every strip alive, in creation order.
    static const std::vector<Ref<advInventoryVisual_Base>>& mAdvInventoryVisualList();
    static const std::vector<Ref<advInventoryVisual_Base>>& GetAdvInventoryVisuals() {
        return mAdvInventoryVisualList();
    }
    /// The strip that takes items: the one enabled or rebuilt last.
    static Ref<advInventoryVisual_Base> GetSelectedInventory();
    static Ref<advInventoryVisual_Base> mCurrentInventorySelect() { return GetSelectedInventory(); }

    void Initialize();
    bool IsInitilized() const { return bInitialized; }
    bool IsItemsCreation() const { return bItemsCreation; }
    /// Resets the scroll and rebuilds every view.
    void _InitializeItems();
    void ResetInventory();
    void UpdateInventory();
    void UpdateItems();
    /// Switches the strip to another inventory; nothing when it already shows that one.
    void SetNewInventory(Ref<advInventoryManager> inventory);
    Ref<advInventoryManager> Inventory() const { return Inventory_; }
    const std::vector<Ref<advInventoryItemVisual>>& GetVisualItems() const { return VisualItems; }
    const std::vector<Ref<advInventoryItemPlace>>& GetItemPlaces() const { return mItemsList; }
    Ref<advInventoryItemVisual> GetVisualItem(Ref<advInventoryItem> item) const;
    Ref<advInventoryItemVisual> GetVisualItem(const std::string& itemName) const;
    /// Seconds to wait until the item is in view; 0 while rebuilding.
    float ShowItem(Ref<advInventoryItem> item, float dockingPaneStandTime, bool bImmediate, bool bOpenDockingPane);
    bool Next(int32_t offset);
    bool Prev(int32_t offset);
    float GamepadNext();
    float GamepadPrev();
    void MouseWheelScroll(Ref<MouseWheelScrollObject> obj, float wheelDelta);
    void ItemsInitialize(CreatingDelegate continuation);

    /// An item arrived from `posInLocation` (none or zero: no flight), seen by `locationCamera` (none: the main
    /// camera); `bShowPanel` shows it on the add panel instead. Only the selected, enabled strip of the item's
    /// inventory takes it, once no rebuild runs.
    virtual void OnItemAdded(Ref<advInventoryItem> item, std::optional<Vec3> posInLocation, bool bShowPanel,
                             Ref<Engine::Camera> locationCamera, Ref<ReceiveItemSettings> receiveSettings);
    void OnItemRemoved(Ref<advInventoryItem> item);
    void OnProfileChanged(std::string profileName);
    void GameManager_OnSetSingleLevel(bool bSingleLevel);

    // Hooks of the concrete strips.
    virtual void InitializeItems();
    virtual bool InitializeItem(Ref<advInventoryItem> item);
    virtual void InitializeNewInventory(Ref<advInventoryManager> inventory);
    virtual void OnInitializeBegin() {}
    virtual void OnInitializeEnd() {}
    virtual void OnInitializeItemsBegin() {}
    virtual void OnInitializeItemsEnd() {}
    virtual void OnItemCreated(Ref<advInventoryItemVisual> /*view*/) {}
    virtual void OnItemInitialized(Ref<advInventoryItemVisual> /*view*/) {}
    virtual void OnItemUpdatedAfterRemove(Ref<advInventoryItemVisual> /*view*/) {}
    virtual void OnItemsUpdatedAfterRemove() {}
    virtual void OnUpdateInventoryBegin() {}
    virtual void OnUpdateInventoryEnd() {}
    virtual void OnUpdateItemsBegin() {}
    virtual void OnUpdateItemsEnd() {}
    virtual bool OnPrev(int32_t /*offset*/) { return false; }
    virtual bool OnNext(int32_t /*offset*/) { return false; }
    virtual float OnGamepadPrev() { return 0; }
    virtual float OnGamepadNext() { return 0; }
    virtual void OnMouseWheelScroll(Ref<MouseWheelScrollObject> /*obj*/, float /*delta*/) {}
    virtual float OnShowItem(Ref<advInventoryItem> /*item*/, float /*standTime*/, bool /*immediate*/,
                             bool /*openPane*/) {
        return 0;
    }
    virtual void ShowItemAdding(Ref<advInventoryItem> /*item*/, Vec3 /*pos*/, Ref<Engine::Camera> /*locationCamera*/,
                                Ref<ReceiveItemSettings> /*receiveSettings*/) {}
    virtual void ShowItemAddingWithPanel(Ref<advInventoryItem> /*item*/) {}
    virtual void OnItemAddPanelShown(Ref<advInventoryItemAddPanel> /*panel*/, Ref<SceneObject> /*item*/) {}
    virtual void OnItemAddPanelClose() {}
    virtual void ResetScroll() {}

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// Releases the lock that keeps the input method from switching while an item is added.
    static void UnlockInputMethod();

    Ref<advInventoryManager> Inventory_;
    std::vector<Ref<advInventoryItemVisual>> VisualItems;
    std::vector<Ref<advInventoryItemPlace>> mItemsList;
    DestroyListCoroutine mDestroyCoroutine;
    Routine ItemsCreationCoroutine;
    bool bItemsCreation = false;
    bool bDestroyItems = false;
    bool bInitialized = false;

private:
    Routine CreateItems(CreatingDelegate continuation);
    void EndItemsCreation();
    Routine AddItemWhenReady(Ref<advInventoryItem> item, std::optional<Vec3> posInLocation, bool bShowPanel,
                             Ref<Engine::Camera> locationCamera, Ref<ReceiveItemSettings> receiveSettings);
    static Routine RemoveItemWhenReady(Ref<advInventoryVisual_Base> strip, Ref<advInventoryItem> item);
    void RemoveItemNow(Ref<advInventoryItem> item);
    Routine RebuildWhenReady();
    void SubscribeInventory(bool subscribe);
};

} // namespace Adv
