#pragma once

#include "AdvEngine/Game.h"

#include <vector>

namespace VX {
class vxEffect;
}

namespace Minigames {

class MinigameController;
class Switch;

/// The effects of a board switching back after a wrong move.
struct SwitchBackEffects {
    /// Played once under the board's object and removed when it ends.
    Ref<VX::vxEffect> OnWrong;
    /// That effect keeps its world place when put under the board.
    bool OnWrongKeepsWorldPosition = false;
    /// Played at each switch that is switched back, and left to end by itself.
    Ref<VX::vxEffect> EachSwitch;
};

/// A wrong move undone: no switch takes taps, and after `seconds` every switch in its right state is advanced out of
/// it, forced, so that it reacts (and pushes its dependents) as after a tap; then they take taps again, but for the
/// parked ones. Once the board's controller is no longer playing (won, skipped or stopped), it leaves the switches
/// as they are. Start it on the board's component.
Routine SwitchBack(std::vector<Ref<Switch>> switches, float seconds, Ref<MinigameController> controller,
                   SwitchBackEffects effects);

} // namespace Minigames
