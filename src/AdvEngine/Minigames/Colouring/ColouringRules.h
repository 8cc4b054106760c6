#pragma once

#include "Engine/Core/Rgba.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace Minigames::ColouringRules {

/// Two colours are the same paint when their four channels lie this close: the sum of the squared differences.
inline constexpr float kSameColourTolerance = 1e-10f;

inline bool SameColour(Engine::Rgba x, Engine::Rgba y) {
    const Engine::Rgba d = x - y;
    return d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a < kSameColourTolerance;
}

/// How much of the picture is right, as a whole percentage. A picture of no parts is whole; one wrong part keeps it
/// below 100 however many parts there are.
inline int32_t Progress(size_t wrong, size_t parts) {
    if (parts == 0) return 100;
    const auto right = 100 - static_cast<int32_t>(100 * wrong / parts);
    return wrong > 0 ? std::min(right, 99) : right;
}

/// A colour a saved game may give back: every channel a number from 0 to 1.
inline bool IsValidColour(Engine::Rgba colour) {
    const auto valid = [](float channel) { return std::isfinite(channel) && channel >= 0 && channel <= 1; };
    return valid(colour.r) && valid(colour.g) && valid(colour.b) && valid(colour.a);
}

/// One frame of a fade: the colour moved toward its target by the fraction `t` of the way left.
inline Engine::Rgba Toward(Engine::Rgba current, Engine::Rgba target, float t) {
    return current + (target - current) * std::clamp(t, 0.0f, 1.0f);
}

/// The jar a step through `count` jars lands on: before the first is the last, past the last is the first.
inline int32_t WrapJar(int32_t index, size_t count) {
    if (index < 0) return static_cast<int32_t>(count) - 1;
    if (static_cast<size_t>(index) >= count) return 0;
    return index;
}

} // namespace Minigames::ColouringRules
