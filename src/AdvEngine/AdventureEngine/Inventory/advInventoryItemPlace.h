#pragma once

#include "AdvEngine/VXEngine/Input/GestureObjectBase.h"

namespace VX {
class ClickableObject;
class DragableObject;
class vxText;
} // namespace VX

namespace Adv {

class advInventoryItem;
class advInventoryItemVisual;

/// One slot of an inventory strip: the item's view in it, the plate that names the item and the counter of parts
/// found. Plate and counter are shown and hidden by scale, never by activation. When a tap takes the item, the slot
/// lets the tap-to-take feedback lift its plate and show the name.
class advInventoryItemPlace : public Component, public IZoneOverHandler {
public:
    /// The name plate; may be none.
    Ref<SceneObject> DisplayName;
    /// A second localised text inside the plate; may be none.
    Ref<SceneObject> DisplayNameText;
    /// The counter of parts found; may be none.
    Ref<SceneObject> FoundedPartsCount;
    bool FoundedPartsCountVisible = false;
    Ref<vxText> MyLabel;
    /// The plate's local y at rest.
    float StartYPosDisplayName = 0;
    /// Set through SetInventoryItemVisual, which also sets the counter.
    Ref<advInventoryItemVisual> InventoryItemVisual;
    /// A tap-to-take of this place's view is under way.
    bool mIsDrag = false;

    void SetInventoryItemVisual(Ref<advInventoryItemVisual> view);
    Ref<ClickableObject> GetClickItem();
    /// Shows "found/max" while parts are missing of an item in several parts; hides it otherwise.
    void SetFoundedPartsCount(int32_t foundedCount, int32_t maxCount);
    void SetFoundedPartsCountVisible(bool bVisible);
    /// Shows the item's localised name until hidden; nothing for an item without a name.
    void ShowItemName();
    /// Shows it for that many seconds, only while the slot is active and enabled.
    void ShowItemName(float seconds);
    /// Stops a timed show and hides the name.
    void HideItemName();
    bool IsNameShown() const;
    void SetEnabled(bool bEnabled, bool bHide);
    bool ZoneOver(Ref<GestureObjectBase> object, bool over) override;
    /// Shows by scale one, hides by scale zero.
    static void SetObjActive(Ref<SceneObject> object, bool bActive);

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnDragStart(Ref<DragableObject> dragable);
    void OnDragEnd(Ref<DragableObject> dragable);
    Ref<DragableObject> Drag() const;
    Routine ShowItemNameRoutine(float seconds);
    void HideName();

    Ref<ClickableObject> clickItem_;
    Ref<DragableObject> subscribedDrag_;
    Routine _showItemNameCoroutine;
};

} // namespace Adv
