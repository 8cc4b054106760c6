/*
 * Maps progress to an eased value, with the ends pinned to exactly 0 and 1 whichever curve is
 * chosen.
 */
#include "Engine/Motion/Ease.h"

#include <cmath>
#include <numbers>

namespace Engine {

float Evaluate(Ease ease, float progress) {
    // Written as a negation so that NaN also gives 0.
    if (!(progress > 0)) return 0;
    if (progress >= 1) return 1;
    const float t = progress;
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::OutQuad: return 1 - (1 - t) * (1 - t);
    case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1 - std::pow(2 - 2 * t, 3.0f) / 2;
    case Ease::OutSine: return std::sin(t * std::numbers::pi_v<float> / 2);
    }
    return t;
}

} // namespace Engine
