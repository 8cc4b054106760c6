#pragma once

#include "AdvEngine/Game.h"

#include <vector>

namespace VX {
class vxEffect;
}

namespace Minigames {

class Switch;
class SwitchController;

/// A switch board that wants its switches right in an order. A switch that comes right out of turn, or one that is no
/// part of the order, switches the board back after a short pause: every right switch is advanced out of its right
/// state, and the player begins again. The controller on the same object still decides the win.
class Password : public Component {
public:
    /// The order; empty takes the controller's switches in their order.
    std::vector<Ref<Switch>> CheckSwitches;
    /// Played once under the board when it switches back.
    Ref<VX::vxEffect> OnWrongEffect;
    /// Played at each switch it switches back.
    Ref<VX::vxEffect> OnWrongEffect_EachSwitch;
    /// Taken at creation: the controller, and the order in use.
    Ref<SwitchController> switchController;
    std::vector<Ref<Switch>> Switches;
    /// Seconds between the wrong move and the switching back.
    float TurnOffTime = 0.5f;

    /// Subscribed to every switch of the controller: a switch has just come right.
    void sw_OnSwitchRightState(Ref<Switch> sw);

private:
    void OnCreate() override;
};

} // namespace Minigames
