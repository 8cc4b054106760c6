#pragma once

#include "Engine/Core/Geometry.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// The rules of the pipe puzzle on plain values: which side a connector opens, which cell a point names, and how the
// water spreads from the start cell through tiles whose open sides meet.
namespace Minigames::PipeRules {

/// A tile's open sides, as bits.
enum Side : int32_t { Left = 1, Right = 2, Top = 4, Bottom = 8 };

/// The side a connector opens, from its offset to the tile's centre in world units; 0 when it lies on neither axis.
inline int32_t SideOf(Vec2 d) {
    constexpr float kNear = 0.1f;
    const bool onX = -kNear < d.y && d.y < kNear;
    const bool onY = -kNear < d.x && d.x < kNear;
    if (d.x < -kNear && onX) return Left;
    if (d.x > kNear && onX) return Right;
    if (d.y > kNear && onY) return Top;
    if (d.y < -kNear && onY) return Bottom;
    return 0;
}

struct Cell {
    int x = 0;
    int y = 0;
    bool operator==(const Cell&) const = default;
};

/// The tiles of a board, column by column: cell (x, y) at x * countY + y.
struct Layout {
    static constexpr int32_t kNoTile = -1;

    int countX = 0;
    int countY = 0;
    /// Open sides of the tile on each cell, or kNoTile.
    std::vector<int32_t> sides;
    /// Whether the tile on each cell has water.
    std::vector<bool> connected;

    Layout(int countX, int countY) : countX(countX), countY(countY), sides(Size(), kNoTile), connected(Size(), false) {}

    size_t Size() const { return static_cast<size_t>(countX) * static_cast<size_t>(countY); }
    bool Contains(Cell cell) const { return cell.x >= 0 && cell.y >= 0 && cell.x < countX && cell.y < countY; }
    size_t Index(Cell cell) const {
        return static_cast<size_t>(cell.x) * static_cast<size_t>(countY) + static_cast<size_t>(cell.y);
    }
    bool HasTile(Cell cell) const { return Contains(cell) && sides[Index(cell)] != kNoTile; }
};

/// The cell an authored point names, truncated; none when it lies off the board, below zero included.
inline std::optional<Cell> CellOf(const Layout& layout, Vec2 point) {
    if (!(point.x >= 0) || !(point.y >= 0)) return std::nullopt;
    const Cell cell{static_cast<int>(std::min(point.x, 1.0e6f)), static_cast<int>(std::min(point.y, 1.0e6f))};
    if (!layout.Contains(cell)) return std::nullopt;
    return cell;
}

/// Wave numbers of the flood: unreached cells, and the end cell, which stops it.
inline constexpr int32_t kUnreached = 300;
inline constexpr int32_t kStop = 253;
/// Paths longer than this many steps from the start are not followed.
inline constexpr int32_t kWaves = 100;

/// Floods from `start` toward `end`: the start's tile has water, and so does every tile joined to a wet one by open
/// sides that face each other, except that nothing spreads on from the end cell. Marks them in `layout.connected`,
/// keeps the wave numbers in `map`, and answers how many tiles it wetted that were dry before. Nothing flows from a
/// start off the board; an end off the board stops nothing.
inline int32_t Flood(Layout& layout, std::vector<int32_t>& map, std::optional<Cell> start, std::optional<Cell> end) {
    if (!start) return 0;
    map.assign(layout.Size(), kUnreached);
    map[layout.Index(*start)] = 0;
    if (end) map[layout.Index(*end)] = kStop;
    int32_t wetted = 0;
    const auto wet = [&](Cell cell) {
        if (layout.connected[layout.Index(cell)]) return;
        layout.connected[layout.Index(cell)] = true;
        ++wetted;
    };
    if (layout.HasTile(*start)) wet(*start);
    struct Way {
        Cell step;
        int32_t out;
        int32_t back;
    };
    static constexpr Way kWays[] = {
        {{-1, 0}, Left, Right}, {{1, 0}, Right, Left}, {{0, -1}, Bottom, Top}, {{0, 1}, Top, Bottom}};
    for (int32_t wave = 0; wave < kWaves; ++wave) {
        for (int x = 0; x < layout.countX; ++x) {
            for (int y = 0; y < layout.countY; ++y) {
                const Cell from{x, y};
                if (map[layout.Index(from)] != wave || !layout.HasTile(from)) continue;
                const int32_t open = layout.sides[layout.Index(from)];
                for (const Way& way : kWays) {
                    const Cell to{x + way.step.x, y + way.step.y};
                    if (!layout.HasTile(to) || !(open & way.out) || !(layout.sides[layout.Index(to)] & way.back))
                        continue;
                    wet(to);
                    if (map[layout.Index(to)] == kUnreached) map[layout.Index(to)] = wave + 1;
                }
            }
        }
    }
    return wetted;
}

/// How many quarter turns a tile starts away from its authored turn: 0 to 3, the same for the same name every time,
/// so that a board starts, and starts again after a reset, as its author saw it.
inline int StartTurns(std::string_view name) {
    uint32_t hash = 2166136261u;
    for (const char c : name) hash = (hash ^ static_cast<uint8_t>(c)) * 16777619u;
    return static_cast<int>((hash >> 13) % 4);
}

} // namespace Minigames::PipeRules
