#pragma once

#include <cmath>
#include <cstddef>
#include <optional>
#include <span>

/// Which spring picture spans a gap between a bar and its fixed edge, and how far it is stretched.
namespace QV1::SpringsRules {

struct Fit {
    size_t index = 0;
    /// The picture's vertical scale, so that it spans the gap exactly.
    float scale = 1;
};

/// The picture whose natural length lies nearest the gap, the first of equals; none without pictures.
inline std::optional<Fit> Choose(std::span<const float> lengths, float gap) {
    if (lengths.empty()) return std::nullopt;
    size_t best = 0;
    for (size_t i = 1; i < lengths.size(); ++i) {
        if (std::abs(gap - lengths[i]) < std::abs(gap - lengths[best])) best = i;
    }
    return Fit{best, gap / lengths[best]};
}

} // namespace QV1::SpringsRules
