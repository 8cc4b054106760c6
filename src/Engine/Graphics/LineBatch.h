#pragma once

#include "Engine/Graphics/Renderer.h"

#include <vector>

namespace Engine {

/// How a batched line looks and how long it stays.
struct LineStyle {
    Rgba Colour{1, 1, 1, 1};
    /// Half the line's width, in world units.
    float Radius = 0.02f;
    float Lifetime = 1e8f;
};

/// Straight segments and circles in world space, of many styles, for developer drawings. Lines added are drawn from
/// the next Apply on, until their lifetime runs out.
class LineBatch : public Renderer {
public:
    void AddSegment(Vec3 from, Vec3 to, const LineStyle& style);
    /// A closed ring of `segments` straight pieces in the plane facing the camera.
    void AddCircle(Vec3 centre, float radius, int segments, const LineStyle& style);
    /// Shows what was added since the last Apply.
    void Apply();
    void Clear();

    struct Segment {
        Vec3 from;
        Vec3 to;
        LineStyle style;
        double expires = 0;
    };
    /// The segments drawn now.
    const std::vector<Segment>& Segments() const { return shown_; }

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) const override;

private:
    std::vector<Segment> pending_;
    std::vector<Segment> shown_;
};

} // namespace Engine
