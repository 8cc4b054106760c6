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

/// The gamepad's marks at a slider, while the pad is the input: the press mark while its cursor rests on the slider,
/// the move mark while the slider is dragged, and the put mark with it while the press is let go. The pad's cursor
/// drags the slider itself, as a finger would.
class PuzzleSlider_Gamepad : public Engine::Component, public VX::IZoneOverHandler {
public:
    Ref<VX::GamepadZoneIcon> PressIconPrefab;
    Ref<VX::GamepadZoneIcon> PutIconPrefab;
    Ref<VX::GamepadZoneIcon> MoveIconPrefab;
    /// The pad action whose press and release are followed.
    std::string PressActionName;

    Ref<VX::DragableObject> MyDragable;
    bool IsOver = false;
    bool IsMoving = false;
    bool IsPress = false;
    /// The press or move mark shown.
    Ref<VX::GamepadZoneIcon> Icon;
    Ref<VX::GamepadZoneIcon> PutIcon;

    bool ZoneOver(Ref<VX::GestureObjectBase> obj, bool bOver) override;
    void OnSliderMoveStart(Ref<VX::DragableObject> dragable);
    void OnSliderMoveEnd(Ref<VX::DragableObject> dragable);
    void OnPressSlider(const Engine::ActionEvent& event);
    void OnReleaseSlider(const Engine::ActionEvent& event);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<VX::GamepadZoneIcon> ShowIcon(const Ref<VX::GamepadZoneIcon>& iconTemplate);
};

} // namespace Minigames
