#pragma once

#include "Engine/Core/Geometry.h"

#include <algorithm>

namespace Minigames::RopeRules {

/// Whether the segments a-b and c-d cross, in double precision and with no tolerance. Touching counts: an end lying
/// on the other segment, or two segments meeting at an end. Segments on one line cross only where they overlap, and
/// a segment of no length only where its point lies on the other one.
inline bool SegmentsCross(Engine::Vec2 a32, Engine::Vec2 b32, Engine::Vec2 c32, Engine::Vec2 d32) {
    const glm::dvec2 a(a32), b(b32), c(c32), d(d32);
    const double den = (a.x - b.x) * (d.y - c.y) - (a.y - b.y) * (d.x - c.x);
    if (den != 0) {
        // t runs from b towards a, s from d towards c.
        const double t = ((d.x - b.x) * (d.y - c.y) - (d.x - c.x) * (d.y - b.y)) / den;
        const double s = ((a.x - b.x) * (d.y - b.y) - (a.y - b.y) * (d.x - b.x)) / den;
        return t >= 0 && t <= 1 && s >= 0 && s <= 1;
    }
    // Parallel, or of no length: they meet only when all four ends lie on one line and their boxes overlap.
    const auto cross = [](glm::dvec2 u, glm::dvec2 v) { return u.x * v.y - u.y * v.x; };
    const bool oneLine =
        cross(b - a, c - a) == 0 && cross(b - a, d - a) == 0 && cross(d - c, a - c) == 0 && cross(d - c, b - c) == 0;
    const auto overlap = [](double p, double q, double r, double s) {
        return std::max(std::min(p, q), std::min(r, s)) <= std::min(std::max(p, q), std::max(r, s));
    };
    return oneLine && overlap(a.x, b.x, c.x, d.x) && overlap(a.y, b.y, c.y, d.y);
}

/// How far a box from `min` to `max` on one axis moves to lie inside the range from `low` to `high`: first up to
/// `low`, then back from `high`, both measured before the move, so a box wider than the range ends with its top on
/// `high` only when it stood over `high`.
inline float ConfinementShift(float low, float high, float min, float max) {
    float shift = 0;
    if (low > min) shift += low - min;
    if (max > high) shift -= max - high;
    return shift;
}

} // namespace Minigames::RopeRules
