#include "Engine/Core/Random.h"

#include "Engine/Core/RunStatic.h"

#include <cmath>
#include <random>

namespace Engine::Random {
namespace {

// The standard distributions differ between libraries, so the generator's bits are scaled by hand.
RunStatic<std::mt19937> generator;

constexpr int kFloatBits = 24;
constexpr float kFloatSteps = 1 << kFloatBits;

float FloatBits() { return static_cast<float>((*generator)() >> (32 - kFloatBits)); }

} // namespace

void Seed(uint32_t seed) { generator->seed(seed); }

int Range(int min, int end) {
    if (end <= min) return min;
    const auto count = static_cast<uint64_t>(int64_t{end} - min);
    return static_cast<int>(min + static_cast<int64_t>((uint64_t{(*generator)()} * count) >> 32));
}

float Range(float min, float max) { return std::lerp(min, max, Value()); }

float Value() { return FloatBits() / (kFloatSteps - 1); }

float Fraction() { return FloatBits() / kFloatSteps; }

} // namespace Engine::Random
