#pragma once

#include "Engine/Core/Geometry.h"

#include <limits>

namespace Engine {

/// Moves towards the target like a critically damped spring: no overshoot, and about `smoothSeconds` to get there.
/// `velocity` is the caller's to keep between calls. A negative `deltaSeconds` means this frame's game time.
float SmoothDamp(float current, float target, float& velocity, float smoothSeconds,
                 float maxSpeed = std::numeric_limits<float>::infinity(), float deltaSeconds = -1);
Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothSeconds,
                float maxSpeed = std::numeric_limits<float>::infinity(), float deltaSeconds = -1);
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothSeconds,
                float maxSpeed = std::numeric_limits<float>::infinity(), float deltaSeconds = -1);
/// The same for angles in degrees, the shortest way round.
float SmoothDampAngle(float current, float target, float& velocity, float smoothSeconds,
                      float maxSpeed = std::numeric_limits<float>::infinity(), float deltaSeconds = -1);

} // namespace Engine
