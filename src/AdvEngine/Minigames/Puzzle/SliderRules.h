#pragma once

#include <cmath>
#include <cstdint>
#include <optional>

/// The slider family's rules on plain values. A slider's place is a fraction of its path, 0 to 1. A grid slider rests
/// on evenly spaced stops, counted from 0 for its start and from 1 for its target; a free slider's start and target are
/// percentages. A target of -1 takes any place.
namespace Minigames::SliderRules {

inline constexpr int32_t kAnyPlace = -1;

/// The stop nearest a fraction, halves going up; a fraction below 0 counts from 0 as the whole number cast does.
inline int32_t NearestStop(float fraction, int32_t gridPoints) {
    return static_cast<int32_t>(fraction * static_cast<float>(gridPoints - 1) + 0.5f);
}

/// Where stop `stop` lies; a path of fewer than two stops has only its start.
inline float StopFraction(int32_t stop, int32_t gridPoints) {
    return gridPoints < 2 ? 0 : static_cast<float>(stop) / static_cast<float>(gridPoints - 1);
}

inline bool IsInTarget(bool grid, float fraction, int32_t gridPoints, int32_t target, int32_t precision) {
    if (target == kAnyPlace) return true;
    if (grid) return NearestStop(fraction, gridPoints) == target - 1;
    return std::abs(fraction * 100 - static_cast<float>(target)) < static_cast<float>(precision);
}

/// The whole percentage a place is saved as.
inline int32_t SavedPercent(float fraction) { return static_cast<int32_t>(fraction * 100 + 0.5f); }

/// Where an authored start other than -1 puts the slider.
inline float StartFraction(bool grid, int32_t start, int32_t gridPoints) {
    return grid ? StopFraction(start, gridPoints) : static_cast<float>(start) / 100;
}

/// Where a skip puts the slider: the stop or percentage of its target; nowhere for a target of -1, which is met
/// wherever the slider stands.
inline std::optional<float> SkipFraction(bool grid, int32_t target, int32_t gridPoints) {
    if (target == kAnyPlace) return std::nullopt;
    return grid ? StopFraction(target - 1, gridPoints) : static_cast<float>(target) / 100;
}

/// Seconds of a snap: the authored time for each stop travelled.
inline float SnapSeconds(float from, float to, float secondsPerStop, int32_t gridPoints) {
    return secondsPerStop * std::abs(to - from) * static_cast<float>(gridPoints - 1);
}

/// One frame of the glide onto a free slider's target: it ends on the target exactly, however long the frame.
struct GlideStep {
    float fraction;
    bool arrived;
};

inline GlideStep Glide(float fraction, float target, float speed, float seconds) {
    const float next = fraction + speed * seconds;
    if (speed == 0 || (speed < 0 && next <= target) || (speed > 0 && next >= target)) return {target, true};
    return {next, false};
}

// What authored and saved values the rules can play.

inline bool IsSavedPercent(int32_t percent) { return percent >= 0 && percent <= 100; }

inline bool IsValidStart(bool grid, int32_t start, int32_t gridPoints) {
    if (start == -1) return true;
    return start >= 0 && start <= (grid ? gridPoints - 1 : 100);
}

inline bool IsValidTarget(bool grid, int32_t target, int32_t gridPoints) {
    if (target == kAnyPlace) return true;
    return grid ? target >= 1 && target <= gridPoints : target >= 0 && target <= 100;
}

} // namespace Minigames::SliderRules
