/*
 * Fills the places of a collection view with items, page by page, and follows mode tabs and page
 * changes. Choosing a mode switches the collection, after which InitializeItems rebuilds the item
 * list and InitializePageChanger works out the pages. With a page changer, items are shown through
 * OnPageChange; without one, ShowItems is called directly for page 0. ShowItems gives each place
 * its item, loading the view first when needed, and SetPlace then applies the collected state. The
 * lists items and shownItems hold the full selection and the part now on screen.
 */
#include "AdvEngine/VXEngine/Collections/CollectionVisual.h"

#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/VXEngine/Collections/Collection.h"
#include "AdvEngine/VXEngine/Collections/CollectionButtons.h"
#include "AdvEngine/VXEngine/Collections/CollectionItem.h"
#include "AdvEngine/VXEngine/Collections/CollectionItemPlace.h"
#include "AdvEngine/VXEngine/Interface/ButtonBase.h"
#include "AdvEngine/VXEngine/Interface/Pages/PageChange.h"
#include "AdvEngine/VXEngine/Interface/vxText.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"

#include "Engine/Content/Instantiate.h"
#include "Engine/UI/Image.h"

ENGINE_TYPE(VX::CollectionVisual, Engine::Component, collection, CompositeItem, placeholders, modes, pageChanger,
            ShowOnlyCollectedItems, ShowOnlyDoneItems, CustomItemPlace);

namespace VX {

void CollectionVisual::OnCreate() {
    if (!collection) {
        Log::Error(Owner().Name() + "CollectionVisual:: collection is not selected! SceneName = " +
                       ScenesLoader::GetSceneName(&Owner()),
                   this);
    }
    for (const Ref<CollectionItemPlace>& place : placeholders) {
        if (place) place->HideParts();
    }
    // Lists set up in advance are kept; only empty ones are filled from the children.
    if (placeholders.empty()) placeholders = Owner().GetComponentsInChildren<CollectionItemPlace>();
    if (modes.empty()) modes = Owner().GetComponentsInChildren<CollectionMode>();
    for (const Ref<CollectionItem>& item : items) {
        if (item) item->LoadFromReference();
    }
    if (collection) CheckItemsCollect();
}

void CollectionVisual::OnFirstFrame() {
    // The handlers are added before the pages are first set up, so that a page change raised
    // during setup already reaches this view.
    if (pageChanger) pageChanger->OnPageChange.Add(this, &CollectionVisual::OnPageChange);
    CollectionMode::OnModeClick.Add(this, &CollectionVisual::HandleModeClick);
    if (!SelectLastMode()) {
        OnBeforeVizualizationBroadcast.Raise(this);
        InitializeItems();
        InitializePageChanger();
    }
    if (!pageChanger) ShowItems(0);
}

void CollectionVisual::OnDestroy() {
    if (collection) collection->SetNewItemInCollection(nullptr, false, true);
    if (pageChanger) pageChanger->OnPageChange.Remove(this, &CollectionVisual::OnPageChange);
    // The event is static and outlives this view, so the handler has to be removed here.
    CollectionMode::OnModeClick.Remove(this, &CollectionVisual::HandleModeClick);
}

void CollectionVisual::CheckItemsCollect() {
    Ref<CollectionItem> first;
    for (const Ref<CollectionItem>& item : collection->GetAllItems()) {
        // Catches up on items whose action has already executed while neither flag is set. They
        // are collected without a notification, and the first one found is marked as the new item.
        if (!item->Collected() && !item->Done() && item->action() && item->action()->GetExecuted()) {
            collection->SetItemCollected(item, true, /*dontShowNotification=*/true);
            if (!first) first = item;
        }
        if (first) collection->SetNewItemInCollection(first, true, true);
    }
}

bool CollectionVisual::SelectLastMode() {
    if (modes.empty()) return false;
    // Cleared so that the check after the broadcast can tell whether a listener chose a mode. If
    // one did, the search by use order is skipped.
    currMode = nullptr;
    if (OnBeforeSelectLastModeBroadcast.HasListeners()) {
        OnBeforeSelectLastModeBroadcast.Raise(this);
        if (currMode) return true;
    }
    Ref<CollectionMode> best;
    // Starting at -1 lets a mode with use order 0 win. The strict comparison keeps the earlier
    // mode on a tie: orders 0, 3, 3 select the second mode.
    int bestOrder = -1;
    for (const Ref<CollectionMode>& mode : modes) {
        if (!mode || !mode->collection) continue;
        const int order = mode->collection->GetUseOrder();
        if (order > bestOrder) {
            bestOrder = order;
            best = mode;
        }
    }
    if (!best) return false;
    SelectMode(best);
    return true;
}

void CollectionVisual::SelectMode(Ref<CollectionMode> mode) {
    if (!mode || !mode->collection) {
        Log::Error("mode.collection == null", this);
        return;
    }
    // The mode is already current while ChangeCollection raises its broadcast; OnModeSelected
    // follows once the new items and pages are set up.
    currMode = mode;
    ChangeCollection(mode->collection);
    OnModeSelected.Raise(mode);
}

// A view with no tabs of its own (a journal page beside the case files) keeps its collection.
void CollectionVisual::HandleModeClick(Ref<CollectionMode> mode) {
    if (!modes.empty()) SelectMode(mode);
}

void CollectionVisual::ChangeCollection(Ref<Collection> newCollection) {
    if (!newCollection) {
        // A null argument is logged, and the view is then rebuilt from the collection it already
        // has.
        Log::Error("newCollection == null", this);
    } else {
        collection = newCollection;
        collection->UpdateUseOrder();
    }
    // An empty list lets OnPageChange through when the page number stays the same, so switching
    // collections on page 0 still redraws.
    shownItems.clear();
    OnBeforeVizualizationBroadcast.Raise(this);
    InitializeItems();
    InitializePageChanger();
    if (!pageChanger) ShowItems(0);
}

void CollectionVisual::InitializeItems() {
    // Cleared before the checks, so a failed one leaves an empty view and not the previous
    // collection's items.
    items.clear();
    if (!collection) {
        Log::Error("CollectionVisual: collection == null! visual name = " + Owner().Name(), this);
        return;
    }
    if (CompositeItem && !CompositeItem->IsCompositeItem()) {
        Log::Error("CollectionVisual: CompositeItem is not composite! visual name = " + Owner().Name(), this);
        return;
    }
    // The collected filter takes precedence when both flags are set. CompositeItem only changes
    // the source, from the whole collection to the composite's components.
    if (ShowOnlyCollectedItems) {
        items = CompositeItem ? CompositeItem->GetAllCollectedComponentItems() : collection->GetAllCollectedItems();
    } else if (ShowOnlyDoneItems) {
        items = CompositeItem ? CompositeItem->GetAllDoneComponentItems() : collection->GetAllDoneItems();
    } else {
        items = CompositeItem ? CompositeItem->ComponentItems() : collection->GetAllItems();
        // Unfiltered lists keep the collection's or composite's own order; only filtered ones are
        // sorted by stamp.
        return;
    }
    SortItems();
}

// Ascending stamps put the earliest collected item first. Items with equal stamps, such as 0 for
// those never stamped, keep their relative order.
void CollectionVisual::SortItems() { std::ranges::stable_sort(items, OrderComparer{}); }

int OrderComparer::Compare(const Ref<CollectionItem>& x, const Ref<CollectionItem>& y) {
    // Null entries sort before real items: a null x against a set y gives 0 - 1 = -1, and two
    // nulls are equal.
    if (!x || !y) return (x ? 1 : 0) - (y ? 1 : 0);
    const int a = x->OpenOrder();
    const int b = y->OpenOrder();
    return a < b ? -1 : (a > b ? 1 : 0);
}

void CollectionVisual::InitializePageChanger() {
    if (!pageChanger) return;
    pageChanger->SetCurrentCollection(collection);
    const int places = static_cast<int>(placeholders.size());
    // Returning here also avoids dividing by zero below.
    if (places == 0) {
        pageChanger->SetNumPages(0);
        pageChanger->SetCurrentPage(0);
        return;
    }
    const int count = static_cast<int>(items.size());
    // Rounds up: 7 items in 3 places give 2 + 1 = 3 pages, while 6 items give exactly 2.
    pageChanger->SetNumPages(count / places + (count % places ? 1 : 0));
    const Ref<CollectionItem> newItem = collection ? collection->GetNewItemInCollection(false) : nullptr;
    int page = 0;
    // Opens on the page that holds the new item, matched by name: index 7 with 3 places is page 2.
    // If a filter has left it out of the list, page 0 is used.
    if (newItem) {
        const auto found = std::ranges::find_if(
            items, [&](const Ref<CollectionItem>& item) { return item && item->ItemName() == newItem->ItemName(); });
        page = found == items.end() ? 0 : static_cast<int>(found - items.begin()) / places;
    } else {
        // Keeps the current page but clamps it to the new count: page 4 of 3 pages becomes 2, and
        // with no pages at all the result is 0.
        page = std::min(pageChanger->CurrentPage(), std::max(pageChanger->NumPages() - 1, 0));
    }
    pageChanger->SetCurrentPage(page);
}

void CollectionVisual::OnPageChange(int oldPage, int newPage) {
    // A repeated page is ignored only while something is shown; otherwise it counts as a request
    // to draw.
    if (oldPage == newPage && !shownItems.empty()) return;
    // Old views must go first, because ShowItems overwrites the places' references without
    // destroying what they point to.
    DestroyVisibleItems();
    ShowItems(newPage);
}

void CollectionVisual::ShowItems(int page) {
    shownItems.clear();
    const Ref<CollectionItem> newItem = collection ? collection->GetNewItemInCollection(false) : nullptr;
    bool newShown = false;
    const int places = static_cast<int>(placeholders.size());
    for (int index = 0; index < places; ++index) {
        const Ref<CollectionItemPlace> place = placeholders[index];
        if (!place) continue;
        Ref<CollectionItem> item;
        // Custom places show their own item whatever the page or the filters.
        if (CustomItemPlace) {
            item = place->CustomItem;
            if (!item) Log::Error("place.CustomItem == null", this);
        } else if (const size_t at = size_t(index) + size_t(page) * size_t(places); at < items.size()) {
            item = items[at];
        }
        if (!item) continue;
        OnItemShow(item, place);
        shownItems.push_back(item);
        if (item == newItem) newShown = true;
        MarkShownRead(item);
    }
    if (!shownItems.empty()) OnItemsShown.Raise(shownItems);
    // The new-item mark is dropped only once that item has been on screen, so it survives visits
    // to other pages. It is cleared after OnItemsShown, while listeners can still find it.
    if (newShown && collection) collection->SetNewItemInCollection(nullptr, true, true);
}

void CollectionVisual::MarkShownRead(Ref<CollectionItem> item) {
    if (!item->IsCompositeItem()) {
        // A plain item counts as read once shown, whether or not it is collected.
        item->SetRead(true);
        return;
    }
    bool anyCollected = false;
    for (const Ref<CollectionItem>& component : item->ComponentItems()) {
        if (!component || !component->Collected()) continue;
        anyCollected = true;
        if (!component->Read()) component->SetRead(true);
    }
    // A composite becomes read only if at least one component is collected. Components not yet
    // collected stay unread, so they can still be new later.
    if (anyCollected) item->SetRead(true);
}

void CollectionVisual::DestroyVisibleItems() {
    for (const Ref<CollectionItemPlace>& place : placeholders) {
        if (place) OnItemDestroy(place);
    }
    shownItems.clear();
}

void CollectionVisual::OnItemDestroy(Ref<CollectionItemPlace> place) {
    if (place->CurrentItem()) Destroy(place->CurrentItem());
    place->SetCurrentItem(nullptr);
    // With no current item, a CollectionItemButton under this place does nothing when clicked.
    place->SetCurrentCollectionItem(nullptr);
    place->HideParts();
}

void CollectionVisual::OnItemShow(Ref<CollectionItem> item, Ref<CollectionItemPlace> place) {
    // Set before any loading, so the place's buttons can find the item while its view is still on
    // its way.
    place->SetCurrentCollectionItem(item);
    if (place->DontInstantiateFromPrefab) {
        SetPlace(item, place);
        return;
    }
    if (!item->ItemPrefab()) {
        // The place is finished in ShowLoaded when the load reports back. Until then it has its
        // item but no view, and its texts are not updated.
        item->LoadFromReference(Callback<>(place, [item, place] { ShowLoaded(item, place); }));
        return;
    }
    CreateView(item, place);
    SetPlace(item, place);
}

void CollectionVisual::ShowLoaded(Ref<CollectionItem> item, Ref<CollectionItemPlace> place) {
    CreateView(item, place);
    SetPlace(item, place);
}

void CollectionVisual::CreateView(Ref<CollectionItem> item, Ref<CollectionItemPlace> place) {
    const Ref<SceneObject> prefab = item->ItemPrefab();
    // Possible after a load that delivered only the full view; SetPlace still fills in the texts.
    if (!prefab) return;
    const Ref<SceneObject> view = Instantiate(prefab);
    place->SetCurrentItem(view);
    if (place->ItemPlace) {
        view->SetParent(place->ItemPlace, Keep::LocalPose);
        place->ItemPlace->SetActive(true);
    }
    if (place->Background) place->Background->SetActive(true);
}

void CollectionVisual::SetPlace(Ref<CollectionItem> item, Ref<CollectionItemPlace> place) {
    const bool collected = item->Collected();
    // With this option the place object is only switched on or off; buttons, texts and colours
    // below are left alone.
    if (place->DeactivateNotCollectedItem) {
        place->Owner().SetActive(collected);
        return;
    }
    if (place->DisableButtonsNotCollectedItem) {
        for (const Ref<ButtonBase>& button : place->Owner().GetComponentsInChildren<ButtonBase>(Inactive::Include)) {
            // Set in both directions, as a place is reused: a button disabled for one item is
            // enabled again when a collected one takes the place.
            button->SetButtonEnabled(collected);
        }
    }
    if (place->CaptionText) {
        place->ItemCaption->SetActive(true);
        place->CaptionText->SetLocalizedText(item->CaptionID());
    }
    if (place->DescriptionText) {
        place->ItemDescription->SetActive(true);
        place->DescriptionText->SetLocalizedText(item->DescriptionID());
    }
    if (!place->ChangeColorNotCollectedItem) return;
    // Only the alpha of the two colours is used, 1 or 0.5 by default; their red, green and blue
    // have no effect.
    const float alpha = (collected ? place->CollectedItemColor : place->NotCollectedItemColor).a;
    // Covers the images of the newly created view as well, which is why CreateView has to run
    // before SetPlace.
    for (const Ref<UI::Image>& image : place->Owner().GetComponentsInChildren<UI::Image>(Inactive::Include)) {
        image->SetAlpha(alpha);
    }
    for (const Ref<vxText>& text : {place->CaptionText, place->DescriptionText}) {
        // Text keeps its own colour and changes only in alpha.
        if (text) text->SetColor(text->GetColor().WithAlpha(alpha));
    }
}

} // namespace VX
