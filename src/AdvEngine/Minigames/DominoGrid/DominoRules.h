#pragma once

#include "AdvEngine/Minigames/Grid/GridRules.h"
#include "Engine/Core/Geometry.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <optional>
#include <vector>

// The rules of the domino grid on plain values: which cells the path marks, and whether the halves lying on it
// cover it with every touching pair matched.
namespace Minigames::DominoRules {

using GridRules::Board;
using GridRules::Cell;

/// Column by column, as the board keeps its cells: cell (x, y) at x * countY + y.
inline size_t Index(Board board, Cell cell) {
    return static_cast<size_t>(cell.x) * static_cast<size_t>(board.countY) + static_cast<size_t>(cell.y);
}

/// The cell of a path point, both coordinates truncated; none when that is off the board or no number.
inline std::optional<Cell> CellOf(Board board, Vec2 point) {
    if (!std::isfinite(point.x) || !std::isfinite(point.y)) return std::nullopt;
    const float x = std::trunc(point.x);
    const float y = std::trunc(point.y);
    if (x < 0 || y < 0 || x >= static_cast<float>(board.countX) || y >= static_cast<float>(board.countY))
        return std::nullopt;
    return Cell{static_cast<int>(x), static_cast<int>(y)};
}

/// The neighbours a path cell looks at, in order: above, below, left, right.
inline constexpr std::array<Cell, 4> kNeighbours{{{0, 1}, {0, -1}, {-1, 0}, {1, 0}}};

/// Walks the path cells (x outer, y inner): a covered one asks `canConnect` of each covered neighbour on the path and
/// calls `connect` for each pair that may touch. True when every path cell is covered and no covered path cell has an
/// empty path neighbour or one that may not touch it. `halves` holds each cell's half, or an empty value.
template <class Half, class CanConnect, class Connect>
bool Judge(Board board, const std::vector<bool>& path, const std::vector<Half>& halves, CanConnect&& canConnect,
           Connect&& connect) {
    const size_t cells = static_cast<size_t>(board.countX) * static_cast<size_t>(board.countY);
    if (path.size() != cells || halves.size() != cells) return false;
    bool allCovered = true;
    bool allMatch = true;
    for (int x = 0; x < board.countX; ++x) {
        for (int y = 0; y < board.countY; ++y) {
            const size_t at = Index(board, {x, y});
            if (!path[at]) continue;
            if (!halves[at]) {
                allCovered = false;
                continue;
            }
            for (const Cell step : kNeighbours) {
                const Cell next{x + step.x, y + step.y};
                if (!board.Contains(next) || !path[Index(board, next)]) continue;
                const Half& other = halves[Index(board, next)];
                if (other && canConnect(halves[at], other)) {
                    connect(halves[at], other);
                } else {
                    allMatch = false;
                }
            }
        }
    }
    return allCovered && allMatch;
}

} // namespace Minigames::DominoRules
