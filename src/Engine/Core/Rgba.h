#pragma once

#include <optional>
#include <string_view>

namespace Engine {

/// Straight (not premultiplied) sRGB with alpha. Parts are not clamped until they are drawn.
struct Rgba {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Rgba White() { return {}; }
    static constexpr Rgba Black() { return {0, 0, 0, 1}; }
    static constexpr Rgba Clear() { return {0, 0, 0, 0}; }
    /// From "#rrggbb" or "#rrggbbaa".
    static std::optional<Rgba> Parse(std::string_view text);

    constexpr Rgba WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    bool operator==(const Rgba&) const = default;
    friend constexpr Rgba operator+(Rgba x, Rgba y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
    friend constexpr Rgba operator-(Rgba x, Rgba y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
    friend constexpr Rgba operator*(Rgba x, Rgba y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
    friend constexpr Rgba operator*(Rgba x, float k) { return {x.r * k, x.g * k, x.b * k, x.a * k}; }
};

} // namespace Engine
