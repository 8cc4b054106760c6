#pragma once

#include "AdvEngine/Game.h"

namespace VX {

/// Marks the borders of a framed view, in pixels; data only.
class ZoomFrame : public Component {
public:
    int BorderLeft = 0;
    int BorderRight = 0;
    int BorderTop = 0;
    int BorderBottom = 0;
};

} // namespace VX
