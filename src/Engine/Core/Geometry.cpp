/*
 * Does the arithmetic behind rectangles, boxes, vectors and Euler angles, with no stored state.
 * NearlyEqual, Normalized and MoveTowards are worked out once for Vec3, and their Vec2 versions
 * lift the arguments to z = 0 first. FromEuler and ToEuler share one order of axes, so a change to
 * either has to be made to both; Rotated goes through FromEuler as well.
 */
#include "Engine/Core/Geometry.h"

#include "Engine/Core/Math.h"

#include <glm/gtc/quaternion.hpp>

namespace Engine {
namespace {

constexpr float kShortestLength = 1e-5f;

} // namespace

bool Rect::Overlaps(const Rect& other) const {
    return glm::all(glm::lessThan(Min(), other.Max())) && glm::all(glm::lessThan(other.Min(), Max()));
}

Rect Rect::Intersection(const Rect& other) const {
    const Vec2 min = glm::max(Min(), other.Min());
    // Raising the upper corner to at least `min` keeps the size from going negative: spans 0 to 2
    // and 5 to 6 give min 5 and max 2, which becomes 5, so the width is 0.
    return FromCorners(min, glm::max(min, glm::min(Max(), other.Max())));
}

bool Bounds::Intersects(const Bounds& other) const {
    return glm::all(glm::lessThanEqual(min, other.max)) && glm::all(glm::lessThanEqual(other.min, max));
}

void Bounds::Include(Vec3 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
}

bool NearlyEqual(Vec3 a, Vec3 b) { return glm::dot(a - b, a - b) < kShortestLength * kShortestLength; }

bool NearlyEqual(Vec2 a, Vec2 b) { return NearlyEqual(Vec3(a, 0), Vec3(b, 0)); }

Vec3 Normalized(Vec3 vector) {
    const float length = glm::length(vector);
    return length > kShortestLength ? vector / length : Vec3(0);
}

Vec2 Normalized(Vec2 vector) { return Vec2(Normalized(Vec3(vector, 0))); }

Vec3 MoveTowards(Vec3 from, Vec3 target, float distance) {
    const float remaining = glm::distance(from, target);
    // The zero test matters for a negative distance, which moves away from the target: with
    // nothing remaining, the line below would divide by zero.
    if (remaining == 0 || remaining <= distance) return target;
    return from + (target - from) / remaining * distance;
}

Vec2 MoveTowards(Vec2 from, Vec2 target, float distance) {
    return Vec2(MoveTowards(Vec3(from, 0), Vec3(target, 0), distance));
}

float SignedAngle(Vec2 from, Vec2 to) {
    return glm::degrees(std::atan2(from.x * to.y - from.y * to.x, glm::dot(from, to)));
}

Vec2 Rotated(Vec2 vector, float degrees) { return Vec2(FromEuler({0, 0, degrees}) * Vec3(vector, 0)); }

Quat FromEuler(Vec3 degrees) {
    const Vec3 radians = glm::radians(degrees);
    // Quaternion products act from right to left, so z turns first.
    return glm::angleAxis(radians.y, Vec3(0, 1, 0)) * glm::angleAxis(radians.x, Vec3(1, 0, 0)) *
           glm::angleAxis(radians.z, Vec3(0, 0, 1));
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 matrix = glm::mat3_cast(rotation);
    // Rounding can carry this slightly past 1, where asin gives NaN.
    const float sinX = std::clamp(-matrix[2][1], -1.0f, 1.0f);
    Vec3 radians(std::asin(sinX), 0, 0);
    if (std::abs(sinX) < 0.99999f) {
        radians.y = std::atan2(matrix[2][0], matrix[2][2]);
        radians.z = std::atan2(matrix[0][1], matrix[1][1]);
    } else {
        // Looking straight up or down, y and z turn about the same axis: give it all to y.
        radians.y = std::atan2(-matrix[0][2], matrix[0][0]);
    }
    const Vec3 degrees = glm::degrees(radians);
    return {WrapAngle(degrees.x), WrapAngle(degrees.y), WrapAngle(degrees.z)};
}

} // namespace Engine
