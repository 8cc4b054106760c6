#pragma once

#include "AdvEngine/Game.h"

namespace VX {
class DragableObject;
}

namespace Adv {

class advInventoryItem;
class advInventoryItemVisual;

/// One slot of an inventory strip: the item's view in it and the label that names the item. When a tap takes the
/// item, the slot lets the tap-to-take feedback lift its label and show the name.
class advInventoryItemPlace : public Component {
public:
    /// The label object; may be none.
    Ref<SceneObject> DisplayName;
    /// The label's local y at rest.
    float StartYPosDisplayName = 0;
    /// The item's view in this slot; its drag tells when the item is taken.
    Ref<advInventoryItemVisual> ItemVisual;

    /// Shows the item's localised name until hidden; nothing for an item without a name.
    void ShowItemName();
    /// Shows it for that many seconds, only while the slot is active and enabled.
    void ShowItemName(float seconds);
    /// Stops a timed show and hides the name.
    void HideItemName();
    bool IsNameShown() const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void HandleDragStart(Ref<VX::DragableObject> dragable);
    void HandleDragEnd(Ref<VX::DragableObject> dragable);
    Ref<VX::DragableObject> Drag() const;
    Routine HideAfter(float seconds);

    Routine timedShow_;
    /// The feedback was told of a take that has not ended yet.
    bool taken_ = false;
};

} // namespace Adv
