#pragma once

#include "AdvEngine/VXEngine/Input/GestureObjectBase.h"

#include <string>

namespace Engine {
struct ActionEvent;
}

namespace Adv {
class advAction;
}

namespace VX {
class GamepadZoneIcon;
class RotateObject;
} // namespace VX

namespace Minigames {

class SwapObject;
class mgRotationItem;

/// The gamepad's turning of a piece: while the pad's cursor is over it, one action turns it a step counter-clockwise
/// and the other a step clockwise, and a mark over it says so. A piece that is also exchanged shows no mark while it
/// is the chosen one or is locked.
class mgRotationItemByButtons_Gamepad : public Component, public VX::IZoneOverHandler {
public:
    Ref<VX::GamepadZoneIcon> OverIconPrefab;
    /// Whose hover counts, shown only with the pad; without one, the piece's own RotateObject.
    Ref<VX::GestureObjectBase> OverZone;
    std::string RotateCounterClockwise_ActionName;
    std::string RotateClockwise_ActionName;
    bool IsOver = false;
    Ref<VX::GamepadZoneIcon> OverIcon;
    Ref<VX::RotateObject> MyRotate;
    Ref<mgRotationItem> MyRotationItem;
    Ref<SwapObject> MySwapItem;
    bool IsSelectedItem = false;

    bool ZoneOver(Ref<VX::GestureObjectBase> obj, bool bOver) final;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFirstFrame() override;
    void OnDestroy() override;

private:
    Ref<VX::GestureObjectBase> HoverZone() const;
    void Subscribe(bool subscribe);
    void RemoveIcon();
    void Turn(int32_t direction);
    void OnCounterClockwise(const ActionEvent& /*event*/) { Turn(+1); }
    void OnClockwise(const ActionEvent& /*event*/) { Turn(-1); }
    void ResetHover();
    void OnItemActivate(bool /*active*/) { ResetHover(); }
    void OnLockGameplay(bool /*locked*/) { ResetHover(); }
    void OnItemSelected(Ref<SwapObject> item);
    void OnItemUnselected(Ref<SwapObject> item);
    void OnItemsSwapStart(Ref<SwapObject> /*item1*/, Ref<SwapObject> /*item2*/) { ZoneOver(nullptr, IsOver); }
    void OnItemSwaped(Ref<SwapObject> /*item*/) { ZoneOver(nullptr, IsOver); }
    void OnGamepadActivate(bool active);
    void OnActionFinish(Ref<Adv::advAction> action);
    Routine ShowZoneLater();
    void ShowZone(bool show);
};

} // namespace Minigames
