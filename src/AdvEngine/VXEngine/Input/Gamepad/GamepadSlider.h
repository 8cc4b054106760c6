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

/// An image's fill that its own axis action moves, without a capture; with NeedOver only while the cursor is over
/// it or a list menu selects it.
class GamepadSlider : public GamepadButton {
public:
    float Speed = 1;
    bool NeedOver = true;

    void OnMove(const ActionEvent& event);
    /// Hovered by the cursor or selected by a list menu.
    bool GetActive() const;
    void ShowButtonIcon() override;
    void OnButtonOver(bool over) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    bool ClicksOnAction() const override { return false; }

private:
    bool IsVisible() const;

    Ref<UI::Image> MySlider;
    Ref<Collider3D> MyCollider;
    Ref<Collider2D> MyCollider2D;
};

} // namespace VX
