#pragma once

#include "Engine/Core/Geometry.h"

#include <cstddef>
#include <cstdint>

namespace Minigames::PuzzleRules {

/// A piece's snap distance: its own when it has one, else its controller's.
inline int32_t SnapDistance(int32_t own, int32_t controllers) { return own > 0 ? own : controllers; }

/// A piece lies at its place when it is nearer than the snap distance, in the picture's plane; depth does not count.
inline bool IsAtPlace(Engine::Vec3 position, Engine::Vec3 place, int32_t snapDistance) {
    return glm::length(Engine::Vec2(position) - Engine::Vec2(place)) < static_cast<float>(snapDistance);
}

/// The picture is whole when every piece is placed; a picture of no pieces is whole.
inline bool IsSolved(size_t placed, size_t pieces) { return placed == pieces; }

} // namespace Minigames::PuzzleRules
