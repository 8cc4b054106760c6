#pragma once

#include <cstdint>

/// The domino swap's rules on plain values: which half of a domino faces a side, and when two facing halves match.
namespace Minigames::DominoSwap {

/// How a domino or its place lies.
enum class ItemOrientation : int32_t { Horizontal = 1, Vertical = 2 };
/// A side of a place: left or right of a horizontal one, above or below a vertical one.
enum class Direction : int32_t { None = 0, Left = 1, Right = 2, Up = 3, Down = 4 };
/// The half of a domino: the first is left, or upper, at angle 0.
enum class Half { None, First, Second };

namespace DominoRules {

/// An angle brought into 0 to 360 by adding or taking off one full turn.
inline float CropAngle(float angle) {
    if (angle < 0) return angle + 360.0f;
    if (angle >= 360.0f) return angle - 360.0f;
    return angle;
}

/// The half of a domino laid `orientation` and turned to `z` that faces `side`. Only a domino within a degree of a
/// right angle shows a half; otherwise none.
inline Half HalfFacing(ItemOrientation orientation, float z, Direction side) {
    const auto near = [z](float angle) { return z > angle - 1.0f && z < angle + 1.0f; };
    const bool horizontal = orientation == ItemOrientation::Horizontal;
    bool swapped = false;
    if (near(0)) {
        swapped = false;
    } else if (near(90)) {
        swapped = horizontal;
    } else if (near(180)) {
        swapped = true;
    } else if (near(270)) {
        swapped = !horizontal;
    } else {
        return Half::None;
    }
    const bool firstSide = side == Direction::Left || side == Direction::Up;
    return firstSide != swapped ? Half::First : Half::Second;
}

/// The value a half shows; -1 when it shows none.
inline int32_t KindOf(Half half, int32_t kind1, int32_t kind2) {
    if (half == Half::None) return -1;
    return half == Half::First ? kind1 : kind2;
}

/// Two facing halves match when both show the same value. A domino askew shows none, and matches nothing.
inline bool HalvesMatch(int32_t kind1, int32_t kind2) { return kind1 != -1 && kind1 == kind2; }

} // namespace DominoRules
} // namespace Minigames::DominoSwap
