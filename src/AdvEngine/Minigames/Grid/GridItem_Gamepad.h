#pragma once

#include "AdvEngine/VXEngine/Input/GestureObjectBase.h"

#include <string>

namespace Engine {
struct ActionEvent;
}
namespace VX {
class DragableObject;
class GamepadZoneIcon;
} // namespace VX

namespace Minigames {

/// The gamepad's marks at a grid item while the pad is the input: the press mark while the cursor rests on it, the
/// move mark while it is dragged, and the put mark beside it while dragged with the press let go. It never moves the
/// item: the pad's cursor drags it like a finger.
class GridItem_Gamepad : public Engine::Component, public VX::IZoneOverHandler {
public:
    Ref<VX::GamepadZoneIcon> PressIconPrefab;
    Ref<VX::GamepadZoneIcon> PutIconPrefab;
    Ref<VX::GamepadZoneIcon> MoveIconPrefab;
    /// The pad's action whose press and release are followed.
    std::string PressActionName;

    Ref<VX::DragableObject> MyDragable;
    bool IsOver = false;
    bool IsMoving = false;
    bool IsPress = false;
    /// The press or move mark now shown, and the put mark.
    Ref<VX::GamepadZoneIcon> Icon;
    Ref<VX::GamepadZoneIcon> PutIcon;

    bool ZoneOver(Ref<VX::GestureObjectBase> obj, bool bOver) override;
    void OnSliderMoveStart(Ref<VX::DragableObject> obj);
    void OnSliderMoveEnd(Ref<VX::DragableObject> obj);
    void OnPressSlider(const Engine::ActionEvent& event);
    void OnReleaseSlider(const Engine::ActionEvent& event);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    /// The gesture object whose hover this follows: the drag component, or the tap of an item that is only tapped.
    Ref<VX::GestureObjectBase> HoverSource() const;
    Ref<VX::GamepadZoneIcon> ShowIcon(Ref<VX::GamepadZoneIcon> iconTemplate);
};

} // namespace Minigames
