#pragma once

namespace Engine {

/// How a tween's progress is shaped over its duration.
enum class Ease {
    Linear,
    /// Quick start, gentle stop: what a tween has unless told otherwise.
    OutQuad,
    InOutCubic,
    OutSine,
};

inline constexpr Ease kDefaultEase = Ease::OutQuad;

/// Maps progress from 0 to 1 onto the eased value; 0 and 1 are kept exactly.
float Evaluate(Ease ease, float progress);

} // namespace Engine
