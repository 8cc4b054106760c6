#pragma once

#include "AdvEngine/Game.h"

namespace VX {

/// Keeps one toggle of its group on from the start.
class SetToggleGroupAllowSwitchOn : public Component {
private:
    void OnFirstFrame() override;
};

} // namespace VX
