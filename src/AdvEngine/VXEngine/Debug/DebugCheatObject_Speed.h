#pragma once

#include "AdvEngine/VXEngine/Debug/DebugCheatObject.h"

namespace VX {

/// With the speed cheat: slows and speeds the game's clock, by tenths, and by hundredths at a tenth and below.
class DebugCheatObject_Speed : public DebugCheatObject {
public:
    static constexpr float MaxScale = 100;

    DebugCheatObject_Speed();
    /// The scale one step down or up from `scale`, within 0 and 100, to two decimals.
    static float Slower(float scale);
    static float Faster(float scale);
    static void SetScale(float scale);

private:
    void OnOverlay() override;
};

} // namespace VX
