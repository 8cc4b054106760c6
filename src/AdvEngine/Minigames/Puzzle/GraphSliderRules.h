#pragma once

#include <algorithm>
#include <cmath>

/// The graph slider's rules on plain values. A place is a fraction of a path, 0 at its Point1 and 1 at its Point2; a
/// target on a neighbouring path is told as a fraction of the current path that runs on past its end (above 1 or below
/// 0). A direction is -1 toward Point1 and 1 toward Point2.
namespace Minigames::GraphSliderRules {

/// Within this of a fraction counts as there.
inline constexpr float kNear = 0.01f;

/// A slider whose way ends at a point held by another goes at most a third of the way toward the held end (`dir`
/// -1 at Point1, 1 at Point2), and never past the middle of the path.
inline float TrimTargetForClosedWay(float fraction, int dir) {
    if (dir >= 0) return std::min(fraction / 3, 0.5f);
    return 1 - std::min((1 - fraction) / 3, 0.5f);
}

/// A target `fraction` along the next path, as a fraction of the current one: `toNext` is the side of the current path
/// where the next meets it, `toCurrent` the side of the next where the current meets it.
inline float LocalTarget(int toNext, int toCurrent, float fraction) {
    return (toNext < 0 ? 0.0f : 1.0f) + static_cast<float>(toNext) * (toCurrent < 0 ? fraction : 1 - fraction);
}

/// The end a drop sends the slider to. Near an end of its own path, or aimed at another path, the nearer end of the
/// target; in the middle of its own path, the end on the target's side of the slider.
inline float DropEnd(bool onCurrentPath, float target, float current) {
    if (!onCurrentPath || target < 0.2f || target > 0.8f) return target < 0.5f ? 0.0f : 1.0f;
    return target < current ? 0.0f : 1.0f;
}

/// One frame of the approach: a share of what is left, `seconds` times `speed`, at most all of it.
inline float Approach(float current, float target, float seconds, float speed) {
    return current + (target - current) * std::clamp(seconds * speed, 0.0f, 1.0f);
}

/// A fraction that lies on an end of its path.
inline bool IsAtEnd(float fraction) { return std::abs(fraction) < kNear || std::abs(fraction - 1) < kNear; }

} // namespace Minigames::GraphSliderRules
