#pragma once

#include <algorithm>
#include <array>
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

/// The texels stamped for a jump along a drag from `last` to `to` longer than `maxStep`: evenly spaced from the last
/// texel (included) towards the new one (left out), truncated toward zero, as many as the jump has steps. A jump no
/// longer than `maxStep`, or a step of 0 or less, gives none.
inline std::vector<std::array<int32_t, 2>> StrokeStamps(std::array<int32_t, 2> last, std::array<int32_t, 2> to,
                                                        float maxStep) {
    const float dx = static_cast<float>(to[0] - last[0]);
    const float dy = static_cast<float>(to[1] - last[1]);
    const float distance = std::sqrt(dx * dx + dy * dy);
    if (maxStep <= 0 || distance <= maxStep) return {};
    const int32_t n = static_cast<int32_t>(std::ceil(distance / maxStep));
    std::vector<std::array<int32_t, 2>> stamps;
    stamps.reserve(n);
    for (int32_t k = 0; k < n; ++k) {
        const float t = static_cast<float>(k) / static_cast<float>(n);
        stamps.push_back({static_cast<int32_t>(static_cast<float>(last[0]) + dx * t),
                          static_cast<int32_t>(static_cast<float>(last[1]) + dy * t)});
    }
    return stamps;
}

/// The force of a burn `elapsed` seconds after the last one: `perSecond` of full strength a second, at most 1.
inline float BurnForce(float perSecond, float elapsed) { return std::min(perSecond * elapsed, 1.0f); }

/// The pencil's volume aimed at from its smoothed move `speed` (units a frame) against the speed of full volume:
/// 0 unless the smoothed move goes the way of this frame's move.
inline float PencilTarget(float speed, float maxSpeed, float frameSeconds, bool sameWay) {
    return sameWay ? speed / (maxSpeed * frameSeconds) : 0.0f;
}

/// The pencil's next volume from its current one, the target, and how much of the brush lies over cover that is
/// already clear: quieter over clear cover, silent once the pencil stops. A brush of no texels (not read yet, or
/// blank) counts as over nothing clear.
inline float PencilVolume(float current, float target, float speed, int32_t overClear, int32_t brushTexels,
                          float globalVolume) {
    const float v = std::clamp(current + (target - current) * 0.5f, -1.0f, 1.0f);
    if (v == 0 || speed <= 0.1f) return 0;
    const float overShare = brushTexels != 0 ? static_cast<float>(overClear) / static_cast<float>(brushTexels) : 0.0f;
    return v * (1 - overShare) * globalVolume + 0.1f;
}

} // namespace Minigames::HatchingRules
