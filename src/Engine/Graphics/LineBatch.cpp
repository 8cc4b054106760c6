/*
 * Keeps world-space line segments in two lists: new ones wait in one until Apply moves them to the
 * other, which is the list that drawing and bounds read. Each segment carries the time at which it
 * expires. Apply removes expired segments for good, while Submit, being const, just skips them.
 */
#include "Engine/Graphics/LineBatch.h"

#include "Engine/Core/Declare.h"
#include "Engine/Core/Time.h"

#include <algorithm>
#include <numbers>

ENGINE_TYPE(Engine::LineBatch, Engine::Renderer);

namespace Engine {

void LineBatch::AddSegment(Vec3 from, Vec3 to, const LineStyle& style) {
    // The lifetime counts from this call, not from Apply: added at 10 with a Lifetime of 2, a
    // segment is drawn only while the time is below 12.
    pending_.push_back({from, to, style, Time::Now() + style.Lifetime});
}

void LineBatch::AddCircle(Vec3 centre, float radius, int segments, const LineStyle& style) {
    const auto point = [&](int step) {
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(step) / static_cast<float>(segments);
        return centre + Vec3(std::cos(angle) * radius, std::sin(angle) * radius, 0);
    };
    // The last piece ends at a full turn, which closes the ring. A count of zero or less adds
    // nothing, and the division never runs.
    for (int step = 0; step < segments; ++step) AddSegment(point(step), point(step + 1), style);
}

void LineBatch::Apply() {
    const double now = Time::Now();
    std::erase_if(shown_, [now](const Segment& segment) { return segment.expires <= now; });
    shown_.insert(shown_.end(), pending_.begin(), pending_.end());
    pending_.clear();
}

void LineBatch::Clear() {
    pending_.clear();
    shown_.clear();
}

Bounds LineBatch::WorldBounds() const {
    if (shown_.empty()) return Renderer::WorldBounds();
    Bounds bounds{shown_.front().from, shown_.front().from};
    for (const Segment& segment : shown_) {
        const Vec3 grow(segment.style.Radius, segment.style.Radius, 0);
        bounds.Include(segment.from - grow);
        bounds.Include(segment.from + grow);
        bounds.Include(segment.to - grow);
        bounds.Include(segment.to + grow);
    }
    return bounds;
}

void LineBatch::Submit(DrawList& list) const {
    const double now = Time::Now();
    for (const Segment& segment : shown_) {
        if (segment.expires <= now) continue;
        const Vec2 from(segment.from);
        const Vec2 to(segment.to);
        const Vec2 along = Normalized(to - from);
        // Ends that match in x and y give no direction to widen, even if their z differs.
        if (along == Vec2(0)) continue;
        // Square ends that reach past each point by the radius, so that the corners of a frame close.
        const Vec2 reach = along * segment.style.Radius;
        // From (0, 0) to (10, 0) with a Radius of 1, side is (0, 1) and the quad spans x from -1
        // to 11 and y from -1 to 1.
        const Vec2 side = Vec2(-along.y, along.x) * segment.style.Radius;
        const Rgba colour = segment.style.Colour;
        list.AddQuad(nullptr, {Vertex{from - reach - side, {0, 0}, colour}, Vertex{to + reach - side, {1, 0}, colour},
                               Vertex{to + reach + side, {1, 1}, colour}, Vertex{from - reach + side, {0, 1}, colour}});
    }
}

} // namespace Engine
