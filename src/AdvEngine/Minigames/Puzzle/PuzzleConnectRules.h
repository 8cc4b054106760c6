#pragma once

#include "Engine/Core/Geometry.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Minigames::PuzzleConnectRules {

/// A piece joins its neighbour when it lies, in the neighbour's space, nearer than the tolerance to where it lay
/// beside it in the whole picture, on each axis alone; depth does not count.
inline bool IsInRelation(Engine::Vec3 position, Engine::Vec3 recorded, int32_t tolerance) {
    const float limit = static_cast<float>(tolerance);
    return std::abs(position.x - recorded.x) < limit && std::abs(position.y - recorded.y) < limit;
}

/// The picture is whole when one group holds every piece. A board of no piece is never whole.
inline bool IsWhole(size_t largestGroup, size_t pieces) { return pieces > 0 && largestGroup == pieces; }

/// The new lowest orders when one loose piece or group comes to the front: every other one that lies above it steps
/// down by `step`, and the chosen one goes just above the highest of those. With nothing above it keeps its order.
struct FrontOrders {
    std::vector<int32_t> others;
    int32_t chosen = 0;
};

inline FrontOrders BringToFront(std::vector<int32_t> others, int32_t chosen, int32_t step) {
    int32_t top = chosen - step;
    for (int32_t& order : others) {
        if (order <= chosen) continue;
        order -= step;
        top = std::max(top, order);
    }
    return {std::move(others), top + step};
}

/// A saved group id names a group of its location: none (-1), or one handed out already.
inline bool IsKnownGroupID(int32_t id, int32_t lastID) { return id >= 0 && id <= lastID; }

} // namespace Minigames::PuzzleConnectRules
