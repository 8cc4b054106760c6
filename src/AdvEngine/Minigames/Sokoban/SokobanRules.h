#pragma once

#include "Engine/Core/Geometry.h"

#include <cmath>
#include <optional>

/// The sokoban family's rules on plain values: the four ways a figure steps, and how a walk toward a tapped cell is
/// chosen and paced. Directions are unit steps of the board, x to the right and y up.
namespace Minigames::SokobanRules {

inline const Engine::Vec2 kLeft{-1, 0};
inline const Engine::Vec2 kRight{1, 0};
inline const Engine::Vec2 kUp{0, 1};
inline const Engine::Vec2 kDown{0, -1};

/// The same step, within the rounding of an authored direction.
inline bool IsDirection(Engine::Vec2 direction, Engine::Vec2 step) {
    const Engine::Vec2 d = direction - step;
    return glm::dot(d, d) < 1e-10f;
}

/// The way to walk toward a cell lying `offset` from the figure: straight up or down when the cell is in the figure's
/// column, left or right when it is in its row, within half a cell. None for the figure's own cell or any other.
inline std::optional<Engine::Vec2> WalkDirection(Engine::Vec2 offset, float cellSize) {
    const float half = cellSize * 0.5f;
    if (std::abs(offset.x) < half) {
        if (offset.y > half) return kUp;
        if (offset.y < -half) return kDown;
        return std::nullopt;
    }
    if (std::abs(offset.y) < half) {
        if (offset.x > half) return kRight;
        if (offset.x < -half) return kLeft;
    }
    return std::nullopt;
}

/// Seconds between the steps of a walk. A walk begun while the handle is dragged takes about one step's time in all.
inline constexpr float kStepSeconds = 0.2f;

inline float WalkStepSeconds(float distance, float cellSize, bool dragged) {
    if (!dragged || !(distance > cellSize)) return kStepSeconds;
    return kStepSeconds / (distance / cellSize);
}

} // namespace Minigames::SokobanRules
