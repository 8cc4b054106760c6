#pragma once

#include "AdvEngine/Game.h"

namespace VX {

class CollectionItem;
class vxText;

/// One slot of a collection view: where an item's view, caption and description go.
class CollectionItemPlace : public Component {
public:
    /// Parent of the item's view object; the place's own object when unset.
    Ref<SceneObject> ItemPlace;
    Ref<SceneObject> ItemCaption;
    Ref<SceneObject> ItemDescription;
    Ref<SceneObject> Background;
    /// The place's own item, shown when the view uses custom places.
    Ref<CollectionItem> CustomItem;
    /// The place has its own authored content; no view object is made.
    bool DontInstantiateFromPrefab = false;
    bool DeactivateNotCollectedItem = false;
    bool DisableButtonsNotCollectedItem = true;
    bool ChangeColorNotCollectedItem = true;
    Rgba CollectedItemColor{1, 1, 1, 1};
    Rgba NotCollectedItemColor{1, 1, 1, 0.5f};

    Ref<vxText> CaptionText;
    Ref<vxText> DescriptionText;

    Ref<SceneObject> CurrentItem() const { return _currentItem; }
    void SetCurrentItem(Ref<SceneObject> view) { _currentItem = view; }
    Ref<CollectionItem> CurrentCollectionItem() const { return _currentCollectionItem; }
    void SetCurrentCollectionItem(Ref<CollectionItem> item) { _currentCollectionItem = item; }

    /// Hides the item place, description, caption and background.
    void HideParts();

protected:
    void OnCreate() override;

private:
    Ref<SceneObject> _currentItem;
    Ref<CollectionItem> _currentCollectionItem;
};

} // namespace VX
