#pragma once

#include "AdvEngine/VXEngine/Input/GestureObjectBase.h"

#include <string>

namespace Engine {
struct ActionEvent;
}

namespace VX {
class GamepadZoneIcon;
class RotateObject;
} // namespace VX

namespace Minigames {

/// The gamepad's marks over a piece turned by a drag: press while the cursor is over it, move while it turns, and
/// put down while it turns with the press let go.
class mgRotationItemByDrag_Gamepad : public Component, public VX::IZoneOverHandler {
public:
    Ref<VX::GamepadZoneIcon> PressIconPrefab;
    Ref<VX::GamepadZoneIcon> PutIconPrefab;
    Ref<VX::GamepadZoneIcon> MoveIconPrefab;
    std::string PressActionName;
    Ref<VX::RotateObject> MyRotable;
    bool IsOver = false;
    bool IsMoving = false;
    bool IsPress = false;
    Ref<VX::GamepadZoneIcon> Icon;
    Ref<VX::GamepadZoneIcon> PutIcon;

    bool ZoneOver(Ref<VX::GestureObjectBase> obj, bool bOver) final;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Subscribe(bool subscribe);
    void RemoveIcons();
    Ref<VX::GamepadZoneIcon> ShowIcon(const Ref<VX::GamepadZoneIcon>& iconTemplate);
    void OnRotateBegin(Ref<VX::RotateObject> /*rotable*/);
    void OnRotateEnd(Ref<VX::RotateObject> /*rotable*/);
    void OnPress(const ActionEvent& /*event*/);
    void OnRelease(const ActionEvent& /*event*/);
};

} // namespace Minigames
