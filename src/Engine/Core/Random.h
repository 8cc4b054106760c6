#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

/// The run's random numbers. One seed gives one sequence, on every machine.
namespace Engine::Random {

void Seed(uint32_t seed);

/// From `min` up to but not including `end`; `min` when the range is empty.
int Range(int min, int end);
/// From `min` to `max`, both included.
float Range(float min, float max);
/// From 0 to 1, both included.
float Value();
/// From 0 up to but not including 1, so it can be scaled to an index.
float Fraction();

template <class List> void Shuffle(List& list) {
    for (int i = static_cast<int>(std::size(list)) - 1; i > 0; --i) {
        using std::swap;
        swap(list[i], list[Range(0, i + 1)]);
    }
}

} // namespace Engine::Random
