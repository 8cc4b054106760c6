#pragma once

#include "AdvEngine/VXEngine/Input/ClickableObject.h"

namespace VX {
class SoundComponent;
}

namespace Minigames {

/// A button that turns the labyrinth's board: a tap on its clickable raises OnClick, plays its sound and is consumed.
/// It reacts only while enabled.
class GravityLabyrinthRotateButton : public Component, public VX::IClickableObjectClickHandler {
public:
    /// Degrees of the board's turn; a negative step turns it the other way.
    float RotateStep = 90;
    Ref<VX::SoundComponent> ClickSound;
    /// The clickable on the same object, taken at creation.
    Ref<VX::ClickableObject> MyClickable;

    Event<Ref<GravityLabyrinthRotateButton>> OnClick;

    bool ClickedHandler(Ref<VX::ClickableObject> obj) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<VX::ClickableObject> Clickable();
};

} // namespace Minigames
