#pragma once

#include "AdvEngine/Game.h"

namespace VX {

/// Shows its object only while the gamepad is the active input: a button hint, a pad-only panel.
class GamepadObject : public Component {
private:
    void OnFirstFrame() override;
    void OnDestroy() override;
    void OnInputMapActivate(bool active);
};

/// The same as GamepadObject, for objects that content switches by that name.
class GamepadObjectSwitch : public GamepadObject {};

} // namespace VX
