/*
 * Reads hex colour text into four parts from 0 to 1.
 */
#include "Engine/Core/Rgba.h"

#include <charconv>
#include <cstdint>

namespace Engine {

std::optional<Rgba> Rgba::Parse(std::string_view text) {
    const bool hasAlpha = text.size() == 9;
    if (!text.starts_with('#') || (text.size() != 7 && !hasAlpha)) return std::nullopt;

    uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is no hex digit, short of `end`.
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
    // Without alpha the colour is opaque: 0xff8000 becomes 0xff8000ff.
    if (!hasAlpha) bits = bits << 8 | 0xff;

    const auto part = [bits](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255; };
    return Rgba{part(24), part(16), part(8), part(0)};
}

} // namespace Engine
