#pragma once

#include "AdvEngine/Game.h"

namespace Minigames {

/// An arrow button beside a rotation place: it asks the place for one step of its direction. Its object also carries
/// the ClickableObject that is tapped.
class mgRotationButton : public Component {
public:
    /// +1 for a step counter-clockwise as the camera sees it, -1 for one clockwise.
    int32_t direction = 1;
};

} // namespace Minigames
