#pragma once

#include <cmath>
#include <cstddef>
#include <optional>
#include <span>

/// The gravity labyrinth's rules on plain heights and angles: where a piece rolls down to, and which board angles the
/// game can have saved.
namespace Minigames::GravityLabyrinthRules {

/// A neighbour of a point as a piece resting on the point sees it.
struct Neighbour {
    /// World height.
    float y = 0;
    /// No piece rests on it or falls to it.
    bool free = true;
};

/// Lower than `fromY` by more than the piece's half size: a channel that only sags a little carries nothing.
inline bool IsBelow(float fromY, float toY, float halfSize) { return toY < fromY && fromY - toY > halfSize; }

/// The first neighbour, in list order, that lies below and, when `mustBeFree`, is free; none when none does.
inline std::optional<size_t> StepDown(float fromY, std::span<const Neighbour> neighbours, float halfSize,
                                      bool mustBeFree) {
    for (size_t i = 0; i < neighbours.size(); ++i) {
        if (mustBeFree && !neighbours[i].free) continue;
        if (IsBelow(fromY, neighbours[i].y, halfSize)) return i;
    }
    return std::nullopt;
}

/// Into 0 up to 360.
inline float PositiveAngle(float degrees) {
    const float wrapped = std::fmod(degrees, 360.0f);
    return wrapped < 0 ? wrapped + 360.0f : wrapped;
}

/// A saved board angle the game could have written: from 0 to 360, a whole number of `step`s from `from`, so that
/// the board's channels still run level and upright.
inline bool IsBoardAngle(float angle, float from, float step) {
    if (!std::isfinite(angle) || angle < 0 || angle > 360 || step == 0 || !std::isfinite(step)) return false;
    const float steps = (angle - from) / std::abs(step);
    return std::abs(steps - std::round(steps)) < 1e-3f;
}

} // namespace Minigames::GravityLabyrinthRules
