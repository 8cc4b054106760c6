#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Minigames::SwitchRules {

/// The state a tap leads to on a switch of `count` states: the next one, and the first after the last. A state
/// outside the switch's states (bad saved data) also leads to the first, so a tap mends it.
inline int32_t NextState(int32_t current, int32_t count) {
    return current >= 0 && current + 1 < count ? current + 1 : 0;
}

/// How many values the random start draws from: 0 to count - 3, a single 0 for two states, none below two.
inline int32_t DrawCount(int32_t count) { return count >= 2 ? std::max(count - 2, 1) : 0; }

/// The random start made of a draw from 0 to DrawCount - 1: the draw, stepped over the right state. It is never the
/// right state; the last state is never chosen from three states on.
inline int32_t RandomStart(int32_t count, int32_t rightState, int32_t draw) {
    if (count < 2) return 0;
    return draw == rightState ? draw + 1 : draw;
}

/// A right state must be one of the switch's states.
inline bool IsValidRightState(int32_t rightState, int32_t count) { return rightState >= 0 && rightState < count; }

/// A state is one of the switch's states, or -1 for a random start.
inline bool IsValidState(int32_t state, int32_t count) { return state >= -1 && state < count; }

/// A switch leaves the board unsolved only when it counts and is not in its right state.
inline bool CountsAsSolved(bool rightStateCheck, int32_t current, int32_t rightState) {
    return !rightStateCheck || current == rightState;
}

/// A switch of an order come right in its turn: it is in the order (`at` below the order's size) and every switch
/// before it is right.
inline bool IsInTurn(const std::vector<bool>& right, size_t at) {
    return at < right.size() && std::all_of(right.begin(), right.begin() + static_cast<std::ptrdiff_t>(at),
                                            [](bool isRight) { return isRight; });
}

} // namespace Minigames::SwitchRules
