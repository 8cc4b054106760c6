#pragma once

#include "AdvEngine/Game.h"

#include <vector>

namespace Engine {
class Camera;
}

namespace Adv {
class advInventoryItemVisual;
}

namespace VX {

/// The mark the gamepad shows at its cursor while the cursor is over a zone that can be used, in place of a change
/// of the pointer's picture; with an item selected on the gamepad strip it can carry a copy of that item. Made from
/// a cursor's icon template by whoever handles the hover, and destroyed by it when the hover ends; it also goes
/// when the gamepad stops being the input. A static mark stays at the point it was put.
class GamepadZoneIcon : public Component {
public:
    /// Shown only while an inventory item is selected.
    Ref<SceneObject> UseItemIcon;
    /// Where the copy of the selected item stands.
    Ref<SceneObject> InventoryItemPlace;
    bool IsStatic = false;
    /// Unless set, the mark hides with the pointer and goes whenever the pointer is hidden or shown.
    bool ShowWhenCursorHided = false;
    /// Put the copy at the top of the zone's tree rather than on the zone.
    bool RootParent = true;

    /// The copy of the selected item, and the camera that draws it.
    Ref<SceneObject> InventoryItem;
    Ref<Camera> ItemCamera;
    Ref<SceneObject> MyTransform;
    Ref<Camera> MyCamera;
    Ref<Adv::advInventoryItemVisual> ItemToShow;
    bool DelayedShowStarted = false;

    /// A copy of the template for the zone `parent`; none when it cannot be made. A moving mark goes to the cursor
    /// at once; a static one to `worldPosition`, carried from the zone's camera to its own.
    static Ref<GamepadZoneIcon> Create(Ref<SceneObject> iconTemplate, Ref<SceneObject> parent, Vec3 worldPosition);
    /// Every live mark.
    static const std::vector<Ref<GamepadZoneIcon>>& GetGamepadZoneIcon();

    /// The zone was clicked: the click effects play.
    virtual void OnButtonClick();
    /// An item was dropped on the zone: the drop effects play.
    virtual void OnButtonDropClick();

    void UpdatePosition();

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnLateFrame() override;
    void OnDestroy() override;
    void OnInventoryItemSelected(Ref<Adv::advInventoryItemVisual> item);
    void OnInputMapActivate(bool active);
    void OnCursorHide(bool hidden);
    Routine DelayedShow();
    void ShowInventoryItem(Ref<Adv::advInventoryItemVisual> item);
    void StartEffects(bool dropEffects);
    Ref<Adv::advInventoryItemVisual> SelectedItem() const;
};

} // namespace VX
