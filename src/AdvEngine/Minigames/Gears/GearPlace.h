#pragma once

#include "AdvEngine/Minigames/Swap/SwapObjectPlace.h"

namespace Minigames {

/// A peg of the gears minigame. Its align point is what turns a gear standing on it: make it the peg's own object,
/// with the gear as its child.
class GearPlace : public SwapObjectPlace {
public:
    /// The kind of axle: only a gear of the same kind fits.
    int32_t AxisKind = 0;
    /// The align point's own z angle when the peg was made; a gear that starts turning starts from it.
    float InitialRotationZ = 0;

protected:
    void OnCreate() override;
};

} // namespace Minigames
