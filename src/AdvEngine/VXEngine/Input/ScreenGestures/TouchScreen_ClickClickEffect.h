#pragma once

#include "AdvEngine/Game.h"

namespace Adv {
class advInventoryItemPlace;
}

namespace VX {

class DragableObject;

/// The feedback of tap-to-take: a taken inventory item rises with its name label, a taken scene object or the item's
/// inventory place gets a highlight, and the item's name shows. One lives in the persistent interface.
class TouchScreen_ClickClickEffect : public Component {
public:
    /// The live one, if any.
    static Ref<TouchScreen_ClickClickEffect> Get();

    /// Highlight a taken object that is not an inventory item.
    bool HighlightItem = false;
    Ref<SceneObject> HighlightItemPrefab;
    /// Raise a taken inventory item and its place's name label.
    bool InventoryItemMoveUp = true;
    bool HighlightInventoryPlace = false;
    Ref<SceneObject> HighlightPlacePrefab;
    /// Keep the item's name shown while it is taken, rather than for 2.5 s.
    bool ShowItemName = false;

    Ref<SceneObject> ItemHighlight() const { return itemHighlight_; }
    Ref<SceneObject> PlaceHighlight() const { return placeHighlight_; }

    /// A tap took the draggable.
    void EffectAtDragStart(Ref<DragableObject> dragable);
    /// The tap-taken draggable was released, or a touch drag took it over.
    void EffectAtDragEnd(Ref<DragableObject> dragable);
    /// The inventory place of an item being taken.
    void EffectAtDragStart(Ref<Adv::advInventoryItemPlace> place);
    void EffectAtDragEnd(Ref<Adv::advInventoryItemPlace> place);

private:
    void OnCreate() override;
    void OnDestroy() override;
    /// A copy of the template under `parent`, with the template's own local scale and position.
    static Ref<SceneObject> MakeHighlight(Ref<SceneObject> prefab, SceneObject& parent);

    Ref<SceneObject> itemHighlight_;
    Ref<SceneObject> placeHighlight_;
};

} // namespace VX
