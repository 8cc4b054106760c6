#pragma once

#include "AdvEngine/Game.h"

namespace VX {

/// Blocks taps while it is enabled; they come back one frame after it is disabled.
class TouchLocker : public Component {
private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace VX
