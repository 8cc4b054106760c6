#pragma once

#include <cstdint>
#include <vector>

namespace Minigames::VoltageRules {

struct Sums {
    int32_t left = 0;
    int32_t right = 0;
};

/// A switch's value goes to the left side in any state but 0, to the right side in state 0.
struct Feed {
    int32_t value = 0;
    int32_t state = 0;
};

inline Sums Add(const std::vector<Feed>& feeds) {
    Sums sums;
    for (const Feed& feed : feeds) (feed.state != 0 ? sums.left : sums.right) += feed.value;
    return sums;
}

/// Degrees towards the left (positive) or the right: 90 when everything is on one side, 0 when balanced or empty.
/// Whole-number arithmetic, truncated towards zero.
inline int32_t NeedleAngle(Sums sums) {
    const int32_t total = sums.left + sums.right;
    return total == 0 ? 0 : (sums.left - sums.right) * 90 / total;
}

/// Two displays show a sum: its tens and its units.
inline bool FitsDisplays(int32_t sum) { return sum >= 0 && sum < 100; }

} // namespace Minigames::VoltageRules
