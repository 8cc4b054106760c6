#pragma once

#include "AdvEngine/Game.h"

namespace VX {

/// Shows its object only while the gamepad is not the active input: a mouse hint, a touch-only control. It keeps
/// listening while hidden, so the object comes back when the gamepad is switched off.
class NonGamepadObject : public Component {
private:
    void OnFirstFrame() override;
    void OnDestroy() override;
    void OnInputMapActivate(bool active);
};

/// Marks objects whose pictures are gamepad textures; it does nothing by itself.
class GamepadTextures : public Component {};

} // namespace VX
