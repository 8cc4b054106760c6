/*
 * Eases a value towards a target with a damped spring whose velocity lives with the caller. One
 * template does the arithmetic for numbers and vectors; the overloads supply a magnitude function,
 * and the angle form first replaces its target with the nearest equivalent angle.
 */
#include "Engine/Motion/SmoothDamp.h"

#include "Engine/Core/Math.h"
#include "Engine/Core/Time.h"

#include <algorithm>

namespace Engine {
namespace {

float Dot(float a, float b) { return a * b; }
float Dot(Vec2 a, Vec2 b) { return glm::dot(a, b); }
float Dot(Vec3 a, Vec3 b) { return glm::dot(a, b); }

/// The spring in one dimension or several: T is a number or a vector, `length` its magnitude.
template <class T, class Length>
T Damp(T current, T target, T& velocity, float smoothSeconds, float maxSpeed, float deltaSeconds, Length length) {
    const float delta = deltaSeconds < 0 ? Time::Delta() : deltaSeconds;
    // With no time passed, the velocity is left as it was too.
    if (delta <= 0) return current;
    const float smooth = std::max(1e-4f, smoothSeconds);
    const float omega = 2 / smooth;
    const float x = omega * delta;
    // Approximates exp(-x) without calling it: x = 0.5 gives 1 / 1.649, about 0.606.
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);

    T change = current - target;
    const float most = maxSpeed * smooth;
    // Speed is limited by shortening the distance the spring feels: maxSpeed 10 over 0.5 s allows
    // a pull of 5 units at most. The default of infinity never shortens it.
    if (const float size = length(change); size > most) change = change * (most / size);
    const T aim = current - change;

    const T temp = (velocity + change * omega) * delta;
    velocity = (velocity - temp * omega) * decay;
    T result = aim + (change + temp) * decay;

    // Never past the target: a spring that would overshoot lands on it instead.
    const T toTarget = target - current;
    const T beyond = result - target;
    // The dot product is positive when the result lies beyond the target: from 0 to 10, a result
    // of 10.2 gives 10 * 0.2.
    if (length(toTarget) > 0 && Dot(toTarget, beyond) > 0) {
        result = target;
        velocity = T{};
    }
    return result;
}

} // namespace

float SmoothDamp(float current, float target, float& velocity, float smoothSeconds, float maxSpeed,
                 float deltaSeconds) {
    return Damp(current, target, velocity, smoothSeconds, maxSpeed, deltaSeconds, [](float v) { return std::abs(v); });
}

Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothSeconds, float maxSpeed, float deltaSeconds) {
    return Damp(current, target, velocity, smoothSeconds, maxSpeed, deltaSeconds,
                [](Vec2 v) { return glm::length(v); });
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothSeconds, float maxSpeed, float deltaSeconds) {
    return Damp(current, target, velocity, smoothSeconds, maxSpeed, deltaSeconds,
                [](Vec3 v) { return glm::length(v); });
}

float SmoothDampAngle(float current, float target, float& velocity, float smoothSeconds, float maxSpeed,
                      float deltaSeconds) {
    // From 350 to 10 the target becomes 370, so the result may leave the range 0 to 360.
    return SmoothDamp(current, current + DeltaAngle(current, target), velocity, smoothSeconds, maxSpeed, deltaSeconds);
}

} // namespace Engine
