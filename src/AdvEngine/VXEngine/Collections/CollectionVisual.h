#pragma once

#include "AdvEngine/Game.h"

#include <vector>

namespace VX {

class Collection;
class CollectionItem;
class CollectionItemPlace;
class CollectionMode;
class PageChange;

/// The paged view of a collection: a page of item places, mode tabs that switch collections and a page changer.
/// It decides what counts as read, when the new-item marker is cleared, the order of the list and the first page.
class CollectionVisual : public Component {
public:
    using VisualizationHandler = Callback<Ref<CollectionVisual>>;
    using ItemsShownHandler = Callback<std::vector<Ref<CollectionItem>>>;
    using SelectModeHandler = Callback<Ref<CollectionMode>>;

    /// Raised before a view builds its item list.
    static inline StaticEvent<Ref<CollectionVisual>> OnBeforeVizualizationBroadcast;
    /// Raised before a view picks its starting tab; a listener may select one.
    static inline StaticEvent<Ref<CollectionVisual>> OnBeforeSelectLastModeBroadcast;
    Event<std::vector<Ref<CollectionItem>>> OnItemsShown;
    Event<Ref<CollectionMode>> OnModeSelected;

    Ref<Collection> collection;
    /// When set, the view lists this composite's components.
    Ref<CollectionItem> CompositeItem;
    std::vector<Ref<CollectionItemPlace>> placeholders;
    std::vector<Ref<CollectionMode>> modes;
    Ref<PageChange> pageChanger;
    bool ShowOnlyCollectedItems = false;
    bool ShowOnlyDoneItems = false;
    bool CustomItemPlace = false;
    std::vector<Ref<CollectionItem>> items;
    std::vector<Ref<CollectionItem>> shownItems;

    Ref<CollectionMode> CurrentMode() const { return currMode; }

    void SelectMode(Ref<CollectionMode> mode);
    void ChangeCollection(Ref<Collection> newCollection);
    /// Selects the tab of the most recently used collection, unless a listener chose one; false without a tab.
    bool SelectLastMode();
    virtual void InitializeItems();
    void InitializePageChanger();
    void ShowItems(int page);
    void OnPageChange(int oldPage, int newPage);
    void DestroyVisibleItems();
    virtual void OnItemDestroy(Ref<CollectionItemPlace> place);
    virtual void OnItemShow(Ref<CollectionItem> item, Ref<CollectionItemPlace> place);
    /// Collects, silently, the items whose action has already run.
    void CheckItemsCollect();
    void SortItems();

    static void CreateView(Ref<CollectionItem> item, Ref<CollectionItemPlace> place);
    static void SetPlace(Ref<CollectionItem> item, Ref<CollectionItemPlace> place);

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override;

private:
    void HandleModeClick(Ref<CollectionMode> mode);
    static void MarkShownRead(Ref<CollectionItem> item);
    static void ShowLoaded(Ref<CollectionItem> item, Ref<CollectionItemPlace> place);

protected:
    Ref<CollectionMode> currMode;
};

/// Orders items by their open-order stamp; none comes first.
struct OrderComparer {
    static int Compare(const Ref<CollectionItem>& x, const Ref<CollectionItem>& y);
    bool operator()(const Ref<CollectionItem>& x, const Ref<CollectionItem>& y) const { return Compare(x, y) < 0; }
};

} // namespace VX
