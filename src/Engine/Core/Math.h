#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {

/// The float nearest to a double. One that rounds past the float's range becomes an infinity of its sign, which the
/// language leaves undefined for a plain conversion.
inline float NarrowToFloat(double value) {
    // The largest float and half a step more: from there on, rounding to the nearest goes to infinity.
    constexpr double kRoundsToInfinity = 0x1.ffffffp127;
    constexpr float kLargest = std::numeric_limits<float>::max();
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    if (std::isnan(value)) return std::numeric_limits<float>::quiet_NaN();
    if (std::abs(value) >= kRoundsToInfinity) return value > 0 ? kInfinity : -kInfinity;
    if (std::abs(value) > kLargest) return value > 0 ? kLargest : -kLargest;
    return static_cast<float>(value);
}

inline float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

/// For numbers, vectors and colours; `t` is kept between 0 and 1, and 1 gives exactly `to`.
template <class T> T Lerp(const T& from, const T& to, float t) { return t >= 1 ? to : from + (to - from) * Clamp01(t); }

/// Where `value` lies between the two, from 0 to 1; 0 when they are equal.
inline float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

inline float MoveTowards(float from, float target, float distance) {
    return std::abs(target - from) <= distance ? target : from + std::copysign(1.0f, target - from) * distance;
}

/// From 0 up to but not including `length`.
inline float Repeat(float value, float length) {
    const float rest = std::fmod(value, length);
    const float wrapped = rest < 0 ? rest + length : rest;
    return wrapped > 0 && wrapped < length ? wrapped : 0;
}

inline float WrapAngle(float degrees) { return Repeat(degrees, 360); }

/// The shortest turn between two angles: above -180, up to 180.
inline float DeltaAngle(float from, float to) {
    const float turn = WrapAngle(to - from);
    return turn > 180 ? turn - 360 : turn;
}

inline bool NearlyEqual(float a, float b) {
    return std::abs(a - b) <= 1e-6f * std::max({std::abs(a), std::abs(b), 1e-30f});
}

// Unlike a cast, these are defined for every input: NaN gives 0, and the rest stop at the ends of int.

inline int TruncateToInt(double value) {
    using Limits = std::numeric_limits<int>;
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}
inline int FloorToInt(double value) { return TruncateToInt(std::floor(value)); }
inline int CeilToInt(double value) { return TruncateToInt(std::ceil(value)); }
/// Halves go to the even neighbour.
inline int RoundToInt(double value) { return TruncateToInt(std::nearbyint(value)); }

} // namespace Engine
