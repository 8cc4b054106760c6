#pragma once

#include "AdvEngine/Minigames/Base/GamepadMarks.h"

namespace VX {
class DragableObject;
}

namespace Minigames {

class SwapObject;
class SwapObjectsController;

/// The gamepad's look over a swap item: while the pad's cursor rests on the item it shows the take mark, or the put
/// mark once an item of the controller is chosen, in place of the usual hover. A separate hover zone, when given,
/// shows only while the pad is the input.
class SwapObject_Gamepad : public GamepadInputMarks {
public:
    /// Shown over the item while nothing is chosen.
    Ref<VX::GamepadZoneIcon> TakeIconPrefab;
    /// Shown over the item while an item is chosen.
    Ref<VX::GamepadZoneIcon> PutIconPrefab;
    /// Where the hover is taken from, in place of the item's drag component.
    Ref<VX::GestureObjectBase> OverZone;
    /// Whose choice picks the mark.
    Ref<SwapObjectsController> SwapController;
    bool IsOver = false;
    Ref<VX::GamepadZoneIcon> OverIcon;
    Ref<VX::DragableObject> MyDragable;
    Ref<SwapObject> MySwapItem;

    bool ZoneOver(Ref<VX::GestureObjectBase> obj, bool bOver) final;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<VX::GestureObjectBase> HoverSource() const override;
    void OnGamepadActivate(bool bActive) override;
    /// The hover is sent away, so that the mark is made again for what has changed when the cursor next comes.
    void RefreshHover();
    void OnItemActivate() { RefreshHover(); }
    void OnItemSelection(Ref<SwapObject> /*item*/) { RefreshHover(); }
    void OnItemsSwapStart(Ref<SwapObject> /*item1*/, Ref<SwapObject> /*item2*/) { RefreshHover(); }
    void OnLockGameplay(bool /*bLockGameplay*/) { RefreshHover(); }
    void Subscribe(bool subscribe);
};

} // namespace Minigames
