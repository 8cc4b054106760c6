#pragma once

#include "AdvEngine/VXEngine/Singleton/SingletonMB.h"

namespace Adv {

class advInventoryItem;
class advInventoryItemPlace;
class advInventoryItemVisual;
class advInventoryItemsVisualParams;

/// Makes the view and the place of each item once, and keeps them out of sight (10000 units to the left) while no
/// strip shows them, so they survive scene changes and are lent to whichever strip shows the item.
class advInventoryItemsVisualContainer : public VX::SingletonMB<advInventoryItemsVisualContainer> {
public:
    /// The container, made on first request.
    static Ref<advInventoryItemsVisualContainer> GetInstance() { return Instance(); }

    /// The resource "InventoryItems/InventoryItemsParams", loaded on first use (once a run, found or not).
    static Ref<advInventoryItemsVisualParams> Params();
    /// A new view in a new place, parked here and inactive; none without a view template.
    Ref<advInventoryItemVisual> CreateVisualItem(Ref<advInventoryItem> item);
    Ref<advInventoryItemPlace> CreatePlaceholder(Ref<advInventoryItem> item, Ref<advInventoryItemVisual> view);
    /// The item's view link; none for none.
    static Ref<advInventoryItemVisual> GetVisualItem(Ref<advInventoryItem> item);
    /// Destroys at once the item's place together with its view.
    static void DestroyVisualItem(Ref<advInventoryItem> item);
    static void DestroyVisualItems();
    static const std::vector<Ref<advInventoryItemVisual>>& GetVisualItems();

private:
    void OnCreate() override;
};

} // namespace Adv
