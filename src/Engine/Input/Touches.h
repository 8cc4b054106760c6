#pragma once

#include "Engine/Core/Geometry.h"

#include <vector>

namespace Engine {

enum class TouchPhase {
    Began,
    Moved,
    /// On the screen and still.
    Stationary,
    Ended,
    /// Taken away by the system, as when the window loses focus.
    Cancelled,
};

/// One finger on the screen in this frame.
struct Touch {
    /// 0 for the first finger down; a finger lifted frees its number for the next one.
    int finger = 0;
    /// In screen pixels, origin bottom left.
    Vec2 position;
    Vec2 start;
    /// Since the last frame.
    Vec2 delta;
    TouchPhase phase = TouchPhase::Began;
    /// Seconds of unscaled time since the finger came down.
    double heldSeconds = 0;
};

/// The fingers on the screen. A finger lifted in this frame is still listed, as ended; the mouse is not a finger.
namespace Touches {

int Count();
/// In the order the fingers came down. An index out of range gives a default touch.
Touch At(int index);
const std::vector<Touch>& All();

} // namespace Touches
} // namespace Engine
