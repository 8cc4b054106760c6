#pragma once

#include "AdvEngine/VXEngine/Interface/Buttons/GamepadFeautures/GamepadButton.h"

namespace Engine {
class Collider2D;
class Collider3D;
} // namespace Engine
namespace Engine::UI {
class Image;
}

namespace VX {

class GamepadButtonsMenu;
class GamepadZoneIcon;

/// An image's fill that the stick moves while captured: the press action over its over-zone (or its list menu's
/// click) captures it, the cursor stands still, and its move action fills or empties it until the press ends.
class GamepadSliderDragable : public GamepadButton {
public:
    Ref<GamepadZoneIcon> PressIconPrefab;
    Ref<GamepadZoneIcon> MoveIconPrefab;
    std::string PressActionName = "CursorClick";
    std::string MoveActionName = "CursorMoveUp";
    float Speed = 2;

    bool ZoneOver(Ref<GestureObjectBase> object, bool over) override;
    /// Captures now; the list menu calls it on its click.
    void ManualClick();
    void OnPressSlider(const ActionEvent& event);
    void OnReleaseSlider(const ActionEvent& event);
    void OnMoveSlider(const ActionEvent& event);
    void SetGamePadMenu(Ref<GamepadButtonsMenu> menu) { mGamepadMenu = menu; }

    bool IsSliderOver() const { return isSliderOver_; }
    bool IsSliderCaptured() const { return isSliderCaptured_; }
    Ref<GamepadZoneIcon> Icon() const { return icon_; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    bool ClicksOnAction() const override { return false; }

private:
    bool IsVisible() const;
    void EndCapture();

    Ref<UI::Image> MySlider;
    Ref<Collider3D> MyCollider;
    Ref<Collider2D> MyCollider2D;
    bool isSliderOver_ = false;
    bool isSliderCaptured_ = false;
    Ref<GamepadZoneIcon> icon_;
    Ref<GamepadButtonsMenu> mGamepadMenu;
};

} // namespace VX
