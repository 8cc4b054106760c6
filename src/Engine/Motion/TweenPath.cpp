/*
 * Turns a fraction of a path's length into a point, so that equal fractions cover equal distances
 * however unevenly the points are spaced. Initialize samples the path at even parameters and sums
 * the distances into a table; PointAt searches that table and hands the matching parameter back to
 * Sample. The table is built on the first query and emptied by SetPoints or a field write, so code
 * that assigns Points or Curved directly keeps the old lengths.
 */
#include "Engine/Motion/TweenPath.h"

#include "Engine/Core/Declare.h"
#include "Engine/Core/Math.h"
#include "Engine/Scenes/SceneObject.h"

#include <algorithm>

ENGINE_TYPE(Engine::TweenPath, Engine::Component, Points, Curved, Local);

namespace Engine {
namespace {

/// Table entries per stretch between two points: enough that distance along the table matches the curve.
constexpr int kStepsPerStretch = 16;

// Passes through `from` at t = 0 and `to` at t = 1; the outer two points only shape the slopes
// there.
Vec3 CatmullRom(Vec3 before, Vec3 from, Vec3 to, Vec3 after, float t) {
    const float t2 = t * t;
    const float t3 = t2 * t;
    return 0.5f * ((2.0f * from) + (to - before) * t + (2.0f * before - 5.0f * from + 4.0f * to - after) * t2 +
                   (3.0f * from - before - 3.0f * to + after) * t3);
}

} // namespace

void TweenPath::SetPoints(std::vector<Vec3> points) {
    Points = std::move(points);
    lengths_.clear();
}

Vec3 TweenPath::Sample(float parameter) const {
    const int stretches = static_cast<int>(Points.size()) - 1;
    const float place = std::clamp(parameter, 0.0f, 1.0f) * static_cast<float>(stretches);
    // Needs at least two points. With four, parameter 0.5 gives place 1.5, so index 1 and t 0.5;
    // parameter 1 is held to the last stretch with t 1.
    const int index = std::min(static_cast<int>(place), stretches - 1);
    const float t = place - static_cast<float>(index);
    const Vec3 from = Points[index];
    const Vec3 to = Points[index + 1];
    if (!Curved) return Lerp(from, to, t);
    // The ends are mirrored, so the curve leaves and arrives along its first and last stretches.
    const Vec3 before = index > 0 ? Points[index - 1] : 2.0f * from - to;
    const Vec3 after = index + 2 <= stretches ? Points[index + 2] : 2.0f * to - from;
    return t >= 1 ? to : CatmullRom(before, from, to, after, t);
}

void TweenPath::Initialize() {
    if (IsInitialized() || Points.size() < 2) return;
    // A straight stretch needs one entry, as distance along it grows evenly with the parameter.
    const int steps = (static_cast<int>(Points.size()) - 1) * (Curved ? kStepsPerStretch : 1);
    lengths_.reserve(steps + 1);
    lengths_.push_back(0);
    Vec3 last = Sample(0);
    for (int i = 1; i <= steps; ++i) {
        const Vec3 point = Sample(static_cast<float>(i) / static_cast<float>(steps));
        lengths_.push_back(lengths_.back() + glm::distance(last, point));
        last = point;
    }
}

float TweenPath::Length() {
    Initialize();
    return lengths_.empty() ? 0 : lengths_.back();
}

Vec3 TweenPath::PointAt(float fraction) {
    if (Points.empty()) return {};
    if (Points.size() == 1) return Points.front();
    Initialize();
    const float wanted = Clamp01(std::isnan(fraction) ? 0 : fraction) * lengths_.back();
    const auto above = std::lower_bound(lengths_.begin(), lengths_.end(), wanted);
    if (above == lengths_.begin()) return Sample(0);
    if (above == lengths_.end()) return Sample(1);
    const size_t index = static_cast<size_t>(above - lengths_.begin());
    const float stepLength = lengths_[index] - lengths_[index - 1];
    // With straight stretches of 1 and 3 the table is 0, 1, 4. Fraction 0.5 wants 2, a third of
    // the way from 1 to 4, so the parameter is (1 + 1/3) / 2, about 0.67.
    const float within = stepLength > 0 ? (wanted - lengths_[index - 1]) / stepLength : 0;
    const float steps = static_cast<float>(lengths_.size() - 1);
    return Sample((static_cast<float>(index - 1) + within) / steps);
}

Vec3 TweenPath::WorldPointAt(float fraction) {
    const Vec3 point = PointAt(fraction);
    if (!Local) return point;
    const Ref<SceneObject> parent = Owner().Parent();
    return parent ? parent->TransformPoint(point) : point;
}

} // namespace Engine
