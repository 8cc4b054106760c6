#pragma once

#include "Engine/Core/Geometry.h"

#include <cstdint>

namespace Engine {

/// Where the system's window coordinates (points from the top left) meet screen pixels (from the bottom left). On a
/// high-density display a window point is several pixels.
struct PointerSpace {
    Vec2i windowSize;
    Vec2i pixelSize;

    Vec2 ToScreen(Vec2 windowPoint) const;
    Vec2 ToWindow(Vec2 screenPoint) const;
    /// For positions given as fractions of the window, as touches are.
    Vec2 FractionToScreen(Vec2 fraction) const;
    Vec2 ScreenToFraction(Vec2 screenPoint) const;

    /// The window's as it is now, or, with no window, the run's size in pixels for both.
    static PointerSpace OfWindow(uint32_t windowId);
};

} // namespace Engine
