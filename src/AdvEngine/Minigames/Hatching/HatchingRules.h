#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace Minigames::HatchingRules {

/// The whole number nearest to `value`, halves to the even neighbour: how a point becomes a texel.
inline int32_t NearestTexel(float value) { return static_cast<int32_t>(std::nearbyint(value)); }

/// The win threshold as played: within 0 to 100.
inline int32_t ClampedProgressToWin(int32_t progressToWin) { return std::clamp(progressToWin, 0, 100); }

/// How much one cleared texel adds to the progress. Progress is measured against the threshold squared, so the
/// threshold is reached when threshold² / 10000 of the cover is clear. A threshold of 0 is already reached: nothing
/// counts.
inline float ProgressPerTexel(int32_t progressToWin, int32_t width, int32_t height) {
    const float texels = static_cast<float>(progressToWin) * static_cast<float>(width) * static_cast<float>(height);
    return texels > 0 ? 10000.0f / texels : 0.0f;
}

/// From progress to the percentage shown, so that the threshold shows as 100; 0 with a threshold of 0.
inline float ShownPerProgress(int32_t progressToWin) {
    return progressToWin > 0 ? 100.0f / static_cast<float>(progressToWin) : 0.0f;
}

/// The integer progress of so many cleared texels.
inline int32_t Progress(float perTexel, int32_t cleared) {
    return static_cast<int32_t>(perTexel * static_cast<float>(cleared));
}

/// The percentage shown for a progress: never above 100.
inline int32_t ShownPercent(float shownPerProgress, int32_t progress) {
    return std::min(static_cast<int32_t>(shownPerProgress * static_cast<float>(progress)), 100);
}

/// The strength of each brush texel, rows from the bottom: its alpha, scaled by `toolAlpha` only when that lies
/// strictly between 0 and 1. `rgba` holds four bytes a texel.
inline std::vector<float> BrushStrengths(std::span<const uint8_t> rgba, float toolAlpha) {
    const bool scaled = toolAlpha > 0 && toolAlpha < 1;
    std::vector<float> strengths(rgba.size() / 4);
    for (size_t i = 0; i < strengths.size(); ++i) {
        const float alpha = static_cast<float>(rgba[i * 4 + 3]) / 255.0f;
        strengths[i] = scaled ? alpha * toolAlpha : alpha;
    }
    return strengths;
}

/// Brush texels that erase at all.
inline int32_t CountStrong(std::span<const float> strengths) {
    return static_cast<int32_t>(std::ranges::count_if(strengths, [](float s) { return s > 0; }));
}

/// A cover texel's alpha after a stroke of strength `strength` and force `force`; 0 once it is clear.
inline float Erased(float alpha, float strength, float force) { return std::max(alpha - strength * force, 0.0f); }

} // namespace Minigames::HatchingRules
