#pragma once

#include "Engine/Core/Geometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

// The rules of a cell board on plain values: which cells an item covers, where a point falls, how far a slide goes and
// which way a drag leads. The board and its items only turn gestures into these calls.
namespace Minigames::GridRules {

struct Cell {
    int x = 0;
    int y = 0;
    bool operator==(const Cell&) const = default;
};

/// A board of countX by countY cells; cell (0, 0) is the bottom-left one.
struct Board {
    int countX = 0;
    int countY = 0;

    bool Contains(Cell cell) const { return cell.x >= 0 && cell.y >= 0 && cell.x < countX && cell.y < countY; }
    /// The whole footprint of sizeX by sizeY cells from `origin` lies on the board.
    bool Holds(Cell origin, int sizeX, int sizeY) const {
        return origin.x >= 0 && origin.y >= 0 && origin.x + sizeX <= countX && origin.y + sizeY <= countY;
    }
};

/// Visits the cells of a footprint that lie on the board, x outer and y inner; answers whether all of them did.
template <class Action> bool WalkFootprint(Board board, Cell origin, int sizeX, int sizeY, Action&& action) {
    bool allOnBoard = true;
    for (int x = origin.x; x < origin.x + sizeX; ++x) {
        for (int y = origin.y; y < origin.y + sizeY; ++y) {
            if (!board.Contains({x, y})) {
                allOnBoard = false;
                continue;
            }
            action(Cell{x, y});
        }
    }
    return allOnBoard;
}

/// A fractional cell as an integer, far off the board when it is no number at all (a board without a cell size).
inline int ToCell(float cells) {
    constexpr float kFar = 1.0e6f;
    if (!std::isfinite(cells)) return -static_cast<int>(kFar);
    return static_cast<int>(std::clamp(cells, -kFar, kFar));
}

/// The nearest origin cell to a fractional one: a half added and truncated toward zero, so -1.5 to 0.5 give 0.
inline int NearestCell(float cells) { return ToCell(cells + 0.5f); }

/// The cell a drag aims at: with a bias of ±0.5 along the way it leads, the next cell that way.
inline int AimedCell(float cells, float bias) { return ToCell(std::floor(cells + 0.5f + bias)); }

/// What a move test finds under a footprint besides the item itself.
enum class Verdict { Free, Blocked, Swap };

/// `others` items lie under the footprint; the one there, if alone, may be dragged and has the mover's size.
inline Verdict JudgeMove(bool swapEnabled, size_t others, bool partnerDraggable, bool partnerSameSize) {
    if (others == 0) return Verdict::Free;
    if (!swapEnabled || others > 1) return Verdict::Blocked;
    return partnerDraggable && partnerSameSize ? Verdict::Swap : Verdict::Blocked;
}

/// How far a slide from `from` toward `to` gets.
struct Reach {
    Cell cell;
    /// The whole way was free.
    bool reached = true;
};

/// Steps one cell at a time along the one axis the two cells differ in, while `canStand` allows the next cell. Cells
/// that differ along both axes are no slide: it stays at the start, and counts as reached.
template <class CanStand> Reach Slide(Cell from, Cell to, CanStand&& canStand) {
    if (from == to || (from.x != to.x && from.y != to.y)) return {from, true};
    const Cell step{to.x > from.x ? 1 : (to.x < from.x ? -1 : 0), to.y > from.y ? 1 : (to.y < from.y ? -1 : 0)};
    Cell at = from;
    while (at != to) {
        const Cell next{at.x + step.x, at.y + step.y};
        if (!canStand(next)) return {at, false};
        at = next;
    }
    return {at, true};
}

/// Where a fling toward the board's edge aims: dx is looked at first, then dy.
inline Cell EdgeTarget(Board board, Cell from, int dx, int dy) {
    if (dx < 0) return {0, from.y};
    if (dx > 0) return {board.countX - 1, from.y};
    if (dy < 0) return {from.x, 0};
    if (dy > 0) return {from.x, board.countY - 1};
    return from;
}

/// The neighbours a tap tries, in order: below, left, right, above.
inline constexpr std::array<Cell, 4> kTapNeighbours{{{0, -1}, {-1, 0}, {1, 0}, {0, 1}}};

/// The axis a drag inside the board keeps still: x held, y held, and whether that is settled for the drag.
struct AxisLock {
    bool bTempLockX = false;
    bool bTempLockY = false;
    bool bTempLock = false;
};

/// Where a dragged item is held along its slide, and the bias of ±0.5 cell toward the way it leads.
struct DragAim {
    Vec2 point;
    Vec2 bias{0, 0};
};

/// The drag's point `p` from its start `o`: an authored lock holds its axis; otherwise the axis of the smaller
/// displacement is held, settling once a displacement passes `threshold`.
inline DragAim AimDrag(Vec2 p, Vec2 o, bool lockXMove, bool lockYMove, AxisLock& lock, float threshold) {
    const Vec2 d = p - o;
    const auto lead = [](float delta) { return delta > 0 ? 0.5f : -0.5f; };
    DragAim aim{p, {0, 0}};
    if (lockXMove) {
        aim.point.x = o.x;
        aim.bias.y = lead(d.y);
    } else {
        if (!lockYMove && !lock.bTempLock) {
            lock.bTempLockX = std::abs(d.x) < std::abs(d.y);
            lock.bTempLockY = !lock.bTempLockX;
            if (std::abs(d.x) > threshold || std::abs(d.y) > threshold) lock.bTempLock = true;
        }
        if (lock.bTempLockX) {
            aim.point.x = o.x;
            aim.bias.y = lead(d.y);
        }
    }
    if (lockYMove || lock.bTempLockY) {
        aim.point.y = o.y;
        aim.bias.x = lead(d.x);
    }
    return aim;
}

} // namespace Minigames::GridRules
