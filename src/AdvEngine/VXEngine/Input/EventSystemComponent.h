#pragma once

#include "AdvEngine/Game.h"

namespace VX {

/// Sits beside an interface event system and announces it to the event-system manager while enabled.
class EventSystemComponent : public Component {
private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace VX
