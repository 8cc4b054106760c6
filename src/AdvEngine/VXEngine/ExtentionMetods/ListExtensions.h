#pragma once

#include "AdvEngine/Game.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace VX::ListExtensions {

/// Shuffles from the end with the engine's random numbers, so a seed repeats the order. Answers the list itself, or
/// a shuffled copy that leaves the list as it was.
template <class T> std::vector<T>& RandomShuffle(std::vector<T>& list) {
    for (size_t n = list.size(); n > 1;) {
        const size_t k = std::min(static_cast<size_t>(Random::Value() * static_cast<float>(n)), n - 1);
        --n;
        std::swap(list[k], list[n]);
    }
    return list;
}

template <class T> std::vector<T> RandomShuffle(std::vector<T>& list, bool create_and_return_copy) {
    if (!create_and_return_copy) return RandomShuffle(list);
    std::vector<T> copy = list;
    return RandomShuffle(copy);
}

} // namespace VX::ListExtensions
