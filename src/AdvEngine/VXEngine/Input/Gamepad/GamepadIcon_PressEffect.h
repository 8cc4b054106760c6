#pragma once

#include "AdvEngine/Game.h"

namespace VX {

/// Flashes a part of a gamepad icon in its pressed colour when the icon's action fires.
class GamepadIcon_PressEffect : public Component {
public:
    Rgba ColorNormal{1, 1, 1, 1};
    Rgba ColorPressed{1, 1, 1, 1};
    /// Belongs to dropping an inventory item on a zone rather than to a plain click.
    bool DropItemEffect = false;
    /// The owner drives the colours itself; StartEffect does nothing.
    bool ManualControll = false;

    /// The pressed colour for a moment, then the normal one.
    virtual void StartEffect();
    void SetPressColor();
    void EndEffect();
    /// Every sprite and interface image of the object; `leaveAlpha` keeps each one's own alpha.
    void ChangeColor(Rgba colour, bool leaveAlpha);

private:
    void OnCreate() override;
    void OnDisable() override;
    Routine EndLater();
};

} // namespace VX
