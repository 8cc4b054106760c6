#pragma once

#include <utility>
#include <vector>

namespace Minigames::PuzzlePosRandomizerRules {

/// An index other than `except`, drawn from 0 to count - 2: the last index is never drawn, so shuffles are biased.
/// With fewer than three objects there may be no other index to draw: `except` itself then.
/// `draw(min, max)` gives a whole number from min to max, both included.
template <class Draw> int RandomIndex(int count, int except, Draw&& draw) {
    if (count < 3) return except;
    int index = draw(0, count - 2);
    while (index == except) index = draw(0, count - 2);
    return index;
}

/// The exchanges of a shuffle of `count` objects, in order: object i with a drawn other one, for every i. Fewer than
/// two objects stay put, and two exchange once.
template <class Draw> std::vector<std::pair<int, int>> Exchanges(int count, Draw&& draw) {
    if (count < 2) return {};
    if (count == 2) return {{0, 1}};
    std::vector<std::pair<int, int>> exchanges;
    for (int i = 0; i < count; ++i) exchanges.emplace_back(i, RandomIndex(count, i, draw));
    return exchanges;
}

} // namespace Minigames::PuzzlePosRandomizerRules
