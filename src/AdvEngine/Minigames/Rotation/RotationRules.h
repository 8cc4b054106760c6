#pragma once

#include "Engine/Core/Geometry.h"

#include <cmath>
#include <cstdint>

/// The rotation family's rules on plain angles, in degrees. Pieces report their angles from 0 to 360.
namespace Minigames::RotationRules {

/// Within the tolerance, the wrap at 360 included: the difference is below it, or its distance from 360 is; both
/// strictly. So a target of 0 takes 359.5, and a target of 180 takes an angle worked out as 360.
inline bool AngleMatches(float target, float angle, float precision) {
    const float difference = std::abs(target - angle);
    return difference < precision || std::abs(difference - 360.0f) < precision;
}

inline bool AnglesMatch(Engine::Vec3 target, Engine::Vec3 angles, float precision) {
    return AngleMatches(target.x, angles.x, precision) && AngleMatches(target.y, angles.y, precision) &&
           AngleMatches(target.z, angles.z, precision);
}

/// Into -360..360: whole turns are taken off while the angle lies beyond either end.
inline float WrapAngle(float angle) {
    if (!std::isfinite(angle)) return angle;
    if (angle > 360.0f) {
        const float rest = std::fmod(angle, 360.0f);
        return rest == 0 ? 360.0f : rest;
    }
    if (angle < -360.0f) {
        const float rest = std::fmod(angle, 360.0f);
        return rest == 0 ? -360.0f : rest;
    }
    return angle;
}

/// The angle of one axis that shows the target turned half a circle; an axis already exactly on its target keeps it.
inline float OppositeAngle(float target, float angle) {
    return target - angle == 0 ? target : WrapAngle(target + 180.0f);
}

/// The target, or the target turned half a circle on every axis that is off it: a piece that reads the same both ways
/// up matches either.
inline bool MatchesOrOpposite(Engine::Vec3 target, Engine::Vec3 angles, float precision) {
    if (AnglesMatch(target, angles, precision)) return true;
    const Engine::Vec3 opposite(OppositeAngle(target.x, angles.x), OppositeAngle(target.y, angles.y),
                                OppositeAngle(target.z, angles.z));
    return AnglesMatch(opposite, angles, precision);
}

/// How many steps a random start chooses from: a full turn over the step in whole degrees; none for a step below one
/// degree or above a turn.
inline int32_t StepsPerTurn(float step) {
    if (!(step >= 1.0f && step <= 360.0f)) return 0;
    return 360 / static_cast<int32_t>(step);
}

/// A whole number of steps, either way, makes a full turn.
inline bool DividesTurn(float step) {
    const float steps = 360.0f / std::abs(step);
    return std::isfinite(steps) && steps >= 1.0f && std::abs(steps - std::round(steps)) < 1e-4f;
}

/// An angle that the game itself could have saved: within the range that WrapAngle gives.
inline bool IsSavedAngle(float angle) { return std::isfinite(angle) && std::abs(angle) <= 360.0f; }

} // namespace Minigames::RotationRules
