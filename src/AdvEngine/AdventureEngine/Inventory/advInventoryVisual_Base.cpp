/*
 * Keeps an inventory strip's views in step with the items the player holds. A rebuild runs from
 * InitializeItems through the CreateItems routine to EndItemsCreation, with bItemsCreation set all
 * the way; scrolling is refused during that time, and additions, removals and profile rebuilds
 * wait for it to end. Views come from a container shared by the strips, so a rebuild reuses them
 * unless they were destroyed first. A registry shared by the strips records which exist and which
 * one is selected, and just the selected one accepts added or removed items.
 */
#include "AdvEngine/AdventureEngine/Inventory/advInventoryVisual_Base.h"

#include "AdvEngine/AdventureEngine/Inventory/advInventoryItem.h"
#include "AdvEngine/AdventureEngine/Inventory/advInventoryItemAddPanel.h"
#include "AdvEngine/AdventureEngine/Inventory/advInventoryItemPlace.h"
#include "AdvEngine/AdventureEngine/Inventory/advInventoryItemVisual.h"
#include "AdvEngine/AdventureEngine/Inventory/advInventoryItemsVisualContainer.h"
#include "AdvEngine/AdventureEngine/Inventory/advInventoryManager.h"
#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/Application/vxApplication.h"
#include "AdvEngine/VXEngine/Input/vxInputManager.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"

ENGINE_TYPE(Adv::advInventoryVisual_Base, Engine::Component, Inventory_);

namespace Adv {

namespace {

// State common to the strips: those created and not yet destroyed, and the one that was enabled or
// began a rebuild last.
struct Registry {
    std::vector<Ref<advInventoryVisual_Base>> strips;
    Ref<advInventoryVisual_Base> selected;
};
RunStatic<Registry> registry;

// Treats a missing position and one closer than about 0.00001 to the origin alike: the squared
// length is compared, so (0.001, 0, 0) gives 0.000001 and still counts as a real position.
bool IsZero(const std::optional<Vec3>& position) { return !position || glm::dot(*position, *position) < 1e-10f; }

} // namespace

const std::vector<Ref<advInventoryVisual_Base>>& advInventoryVisual_Base::mAdvInventoryVisualList() {
    return registry->strips;
}

Ref<advInventoryVisual_Base> advInventoryVisual_Base::GetSelectedInventory() { return registry->selected; }

Ref<advInventoryVisual_Base> advInventoryVisual_Base::GetAdvInventoryVisual() {
    for (const Ref<advInventoryVisual_Base>& strip : registry->strips) {
        if (strip && strip->IsActiveAndEnabled()) return strip;
    }
    return nullptr;
}

void advInventoryVisual_Base::UnlockInputMethod() {
    if (const Ref<vxInputManager> input = vxInputManager::Instance()) input->LockChangeState = false;
}

// These subscriptions last until OnDestroy, so a disabled strip still hears of removals, profile
// changes and mode switches. The add panel events are bound in OnEnable and dropped in OnDisable.
void advInventoryVisual_Base::OnCreate() {
    registry->strips.push_back(this);
    SubscribeInventory(true);
    GameManager::OnSingleLevelModeChanged.Add(this, &advInventoryVisual_Base::GameManager_OnSetSingleLevel);
    Profile::OnProfileSelected.Add(this, &advInventoryVisual_Base::OnProfileChanged);
    Profile::OnProfileReseted.Add(this, &advInventoryVisual_Base::OnProfileChanged);
}

void advInventoryVisual_Base::OnEnable() {
    registry->selected = this;
    // Lifts a lock that an earlier item addition may still hold.
    UnlockInputMethod();
    if (!bInitialized) Initialize();
    ResetScroll();
    InitializeItems();
    advInventoryItemAddPanel::OnShown.Add(this, &advInventoryVisual_Base::OnItemAddPanelShown);
    advInventoryItemAddPanel::OnClose.Add(this, &advInventoryVisual_Base::OnItemAddPanelClose);
}

void advInventoryVisual_Base::OnDisable() {
    mDestroyCoroutine.CheckCoroutinesOnDisable();
    advInventoryItemAddPanel::OnShown.Remove(this, &advInventoryVisual_Base::OnItemAddPanelShown);
    advInventoryItemAddPanel::OnClose.Remove(this, &advInventoryVisual_Base::OnItemAddPanelClose);
}

void advInventoryVisual_Base::OnDestroy() {
    std::erase(registry->strips, Ref<advInventoryVisual_Base>(this));
    SubscribeInventory(false);
    GameManager::OnSingleLevelModeChanged.Remove(this, &advInventoryVisual_Base::GameManager_OnSetSingleLevel);
    Profile::OnProfileSelected.Remove(this, &advInventoryVisual_Base::OnProfileChanged);
    Profile::OnProfileReseted.Remove(this, &advInventoryVisual_Base::OnProfileChanged);
}

// Works on the current Inventory_, so a swap must unsubscribe before the field changes and
// subscribe after it. Without an inventory it does nothing.
void advInventoryVisual_Base::SubscribeInventory(bool subscribe) {
    if (!Inventory_) return;
    if (subscribe) {
        Inventory_->OnItemRemoved.Add(this, &advInventoryVisual_Base::OnItemRemoved);
    } else {
        Inventory_->OnItemRemoved.Remove(this, &advInventoryVisual_Base::OnItemRemoved);
    }
}

void advInventoryVisual_Base::Initialize() {
    OnInitializeBegin();
    VisualItems.clear();
    mItemsList.clear();
    OnInitializeEnd();
    bInitialized = true;
}

void advInventoryVisual_Base::_InitializeItems() {
    ResetScroll();
    InitializeItems();
}

void advInventoryVisual_Base::ResetInventory() {
    if (!bInitialized) Initialize();
    ResetScroll();
    InitializeItems();
}

// The hooks nest: inventory begin, items begin, the OnItemsUpdated event, items end, inventory
// end. A concrete strip can settle its scroll in the first and rely on it in the last.
void advInventoryVisual_Base::UpdateInventory() {
    OnUpdateInventoryBegin();
    UpdateItems();
    OnUpdateInventoryEnd();
}

void advInventoryVisual_Base::UpdateItems() {
    OnUpdateItemsBegin();
    OnItemsUpdated.Raise();
    OnUpdateItemsEnd();
}

void advInventoryVisual_Base::SetNewInventory(Ref<advInventoryManager> inventory) {
    if (inventory != Inventory_) InitializeNewInventory(inventory);
}

// Rebuilds even when given the inventory already shown, unlike SetNewInventory. A strip that is
// not active just stores the inventory and leaves bDestroyItems set; the rebuild in its next
// OnEnable then destroys the old views.
void advInventoryVisual_Base::InitializeNewInventory(Ref<advInventoryManager> inventory) {
    bDestroyItems = true;
    SubscribeInventory(false);
    Inventory_ = inventory;
    SubscribeInventory(true);
    if (!IsActiveAndEnabled()) return;
    if (!bInitialized) Initialize();
    ResetScroll();
    InitializeItems();
}

// Searches the views attached to this strip, not the shared container, so null means not attached
// here rather than not created.
Ref<advInventoryItemVisual> advInventoryVisual_Base::GetVisualItem(Ref<advInventoryItem> item) const {
    const auto found = std::ranges::find_if(
        VisualItems, [&](const auto& view) { return view && SameItem(view->InventoryItem, item); });
    return found != VisualItems.end() ? *found : nullptr;
}

Ref<advInventoryItemVisual> advInventoryVisual_Base::GetVisualItem(const std::string& itemName) const {
    const auto found = std::ranges::find_if(VisualItems, [&](const auto& view) {
        return view && view->InventoryItem && view->InventoryItem->ItemName() == itemName;
    });
    return found != VisualItems.end() ? *found : nullptr;
}

float advInventoryVisual_Base::ShowItem(Ref<advInventoryItem> item, float dockingPaneStandTime, bool bImmediate,
                                        bool bOpenDockingPane) {
    // While a rebuild runs VisualItems is incomplete, so this and the scrolling calls below answer
    // 0 or false without reaching the hooks.
    return bItemsCreation ? 0 : OnShowItem(item, dockingPaneStandTime, bImmediate, bOpenDockingPane);
}

bool advInventoryVisual_Base::Next(int32_t offset) { return !bItemsCreation && OnNext(offset); }
bool advInventoryVisual_Base::Prev(int32_t offset) { return !bItemsCreation && OnPrev(offset); }
float advInventoryVisual_Base::GamepadNext() { return bItemsCreation ? 0 : OnGamepadNext(); }
float advInventoryVisual_Base::GamepadPrev() { return bItemsCreation ? 0 : OnGamepadPrev(); }

void advInventoryVisual_Base::MouseWheelScroll(Ref<MouseWheelScrollObject> obj, float wheelDelta) {
    if (bItemsCreation || vxApplication::IsPaused()) return;
    OnMouseWheelScroll(obj, wheelDelta);
}

void advInventoryVisual_Base::InitializeItems() {
    // An earlier rebuild must stop first, or its routine would go on adding views to the lists
    // cleared below.
    ItemsCreationCoroutine.Stop();
    // Runs before the lists are cleared, so a concrete strip can still reach the old views here.
    OnInitializeItemsBegin();
    registry->selected = this;
    VisualItems.clear();
    mItemsList.clear();
    // Reads and resets the request in one step, so the shared views are destroyed for one rebuild
    // and reused by later ones.
    if (std::exchange(bDestroyItems, false)) advInventoryItemsVisualContainer::DestroyVisualItems();
    // Must be set before the routine starts: if the routine ends within the call, EndItemsCreation
    // clears the flag, and setting it afterwards would leave the strip building forever.
    bItemsCreation = true;
    ItemsInitialize(CreatingDelegate(this, &advInventoryVisual_Base::EndItemsCreation));
}

void advInventoryVisual_Base::ItemsInitialize(CreatingDelegate continuation) {
    ItemsCreationCoroutine = StartRoutine(CreateItems(std::move(continuation)));
}

Routine advInventoryVisual_Base::CreateItems(CreatingDelegate continuation) {
    if (Inventory_) {
        // Walks its own copy of the list, as the inventory may change during the waits between
        // items.
        const std::vector<Ref<advInventoryItem>> items = Inventory_->GetAllPlayerItems();
        for (const Ref<advInventoryItem>& item : items) {
            // The wait follows each item that got a view, so three such items take three waits
            // before the continuation runs. Null items and failed creations cost no frame.
            if (InitializeItem(item) && *bGraduallyItemsCreate) co_await NextFrame();
        }
    }
    // Runs without an inventory too; otherwise bItemsCreation would stay set.
    continuation();
}

void advInventoryVisual_Base::EndItemsCreation() {
    // The layout and the end hook come before the flag is cleared, so waiting additions and
    // removals never meet a half-arranged strip.
    UpdateInventory();
    OnInitializeItemsEnd();
    bItemsCreation = false;
}

// Looks for the view in this strip, then in the shared container, and creates one last. It returns
// true for a view that was already attached as well, so calling it again for the same item adds no
// duplicate; false means a null item or a failed creation.
bool advInventoryVisual_Base::InitializeItem(Ref<advInventoryItem> item) {
    if (!item) return false;
    Ref<advInventoryItemVisual> view = GetVisualItem(item);
    if (!view) {
        view = advInventoryItemsVisualContainer::GetVisualItem(item);
        if (!view) {
            const Ref<advInventoryItemsVisualContainer> container = advInventoryItemsVisualContainer::GetInstance();
            if (container) view = container->CreateVisualItem(item);
        }
        if (!view) {
            Log::Error("Error creating inventory item visual " + item->ItemName() + "!", this);
            return false;
        }
        VisualItems.push_back(view);
        // Places are appended in the same order as the views.
        mItemsList.push_back(view->InventoryItemPlace);
        if (view->InventoryItemPlace) view->InventoryItemPlace->Owner().SetActive(true);
        OnItemCreated(view);
        OnItemCreatedEvent.Raise(view);
    }
    // Runs on each successful call, whereas OnItemCreated above is for newly attached views.
    if (view) OnItemInitialized(view);
    return true;
}

void advInventoryVisual_Base::OnItemAdded(Ref<advInventoryItem> item, std::optional<Vec3> posInLocation,
                                          bool bShowPanel, Ref<Camera> locationCamera,
                                          Ref<ReceiveItemSettings> receiveSettings) {
    const bool own = Inventory_ && Inventory_->Contains(item);
    // An item that fails this test is dropped by this strip and not kept for later. The test is
    // made at the call and not repeated after the wait.
    if (!own || registry->selected != Ref<advInventoryVisual_Base>(this) || !IsActiveAndEnabled()) return;
    StartRoutine(AddItemWhenReady(item, posInLocation, bShowPanel, locationCamera, receiveSettings));
}

Routine advInventoryVisual_Base::AddItemWhenReady(Ref<advInventoryItem> item, std::optional<Vec3> posInLocation,
                                                  bool bShowPanel, Ref<Camera> locationCamera,
                                                  Ref<ReceiveItemSettings> receiveSettings) {
    while (bItemsCreation) co_await NextFrame();
    // Locked after the wait, so that a long rebuild does not block a change of input method.
    if (const Ref<vxInputManager> input = vxInputManager::Instance()) input->LockChangeState = true;
    ResetScroll();
    // A rebuild that has just ended may have attached the item already; then this just initializes
    // its view again.
    InitializeItem(item);
    UpdateInventory();
    if (bShowPanel) {
        ShowItemAddingWithPanel(item);
    } else if (IsZero(posInLocation)) {
        // Nothing is animated here, so the lock goes at once. The two other branches leave it held
        // when they call their hook.
        UnlockInputMethod();
    } else {
        ShowItemAdding(item, *posInLocation, locationCamera, receiveSettings);
    }
}

void advInventoryVisual_Base::OnItemRemoved(Ref<advInventoryItem> item) {
    const bool own = Inventory_ && Inventory_->Contains(item);
    if (!bInitialized || registry->selected != Ref<advInventoryVisual_Base>(this) || !own) return;
    // GameManager hosts the routine, so the removal does not hang on this strip staying enabled.
    if (const Ref<GameManager> host = GameManager::Instance()) host->StartRoutine(RemoveItemWhenReady(this, item));
}

// Static, with the strip passed as a reference that is tested again after each frame, because the
// strip may be destroyed during the wait.
Routine advInventoryVisual_Base::RemoveItemWhenReady(Ref<advInventoryVisual_Base> strip, Ref<advInventoryItem> item) {
    while (strip && strip->bItemsCreation) co_await NextFrame();
    if (strip) strip->RemoveItemNow(item);
}

void advInventoryVisual_Base::RemoveItemNow(Ref<advInventoryItem> item) {
    ResetScroll();
    Ref<advInventoryItemVisual> removed;
    bool passedFirst = false;
    // Iterates over a copy so that a hook may change VisualItems. Views behind the removed one get
    // the hook: with A, B, C, D and B removed, C and D are told and A is not. B is still in the
    // list at that moment.
    for (const Ref<advInventoryItemVisual>& view : std::vector(VisualItems)) {
        const bool same = view && SameItem(view->InventoryItem, item);
        if (same) {
            removed = view;
            passedFirst = true;
        } else if (passedFirst && view) {
            OnItemUpdatedAfterRemove(view);
        }
    }
    if (removed) {
        std::erase(VisualItems, removed);
        if (removed->InventoryItemPlace) std::erase(mItemsList, removed->InventoryItemPlace);
    }
    OnItemsUpdatedAfterRemove();
    // The shared view is destroyed once the lists and the hooks are done with it, and before the
    // final layout.
    advInventoryItemsVisualContainer::DestroyVisualItem(item);
    UpdateInventory();
}

void advInventoryVisual_Base::OnProfileChanged(std::string /*profileName*/) {
    const bool anyShown =
        std::ranges::any_of(registry->strips, [](const auto& s) { return s && s->IsActiveAndEnabled(); });
    // With no strip shown there is nothing to rebuild now, so the shared views are just destroyed;
    // a strip enabled later creates new ones.
    if (!anyShown) {
        advInventoryItemsVisualContainer::DestroyVisualItems();
        return;
    }
    if (IsActiveAndEnabled()) StartRoutine(RebuildWhenReady());
}

// Waits for a running rebuild instead of cutting it short. From there on nothing yields until the
// new rebuild starts, so no frame passes with the lists pointing at destroyed views.
Routine advInventoryVisual_Base::RebuildWhenReady() {
    while (bItemsCreation) co_await NextFrame();
    advInventoryItemsVisualContainer::DestroyVisualItems();
    ResetScroll();
    InitializeItems();
}

void advInventoryVisual_Base::GameManager_OnSetSingleLevel(bool /*bSingleLevel*/) {
    // Passes the strip's own inventory to force a full rebuild with new views, which
    // SetNewInventory would skip as unchanged.
    InitializeNewInventory(Inventory_);
}

} // namespace Adv
