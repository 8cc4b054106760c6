/*
 * Turns a list of points into a quad per segment. Bounds and drawing both take their points from
 * the same helper, which brings them into world space, drops z and closes the loop, so the two
 * agree on the path.
 */
#include "Engine/Graphics/LineRenderer.h"

#include "Engine/Core/Declare.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Scenes/SceneObject.h"

ENGINE_TYPE(Engine::LineRenderer, Engine::Renderer, Points, WorldSpace, Width, Loop, Sprite);

namespace Engine {

std::vector<Vec2> LineRenderer::WorldPoints() const {
    std::vector<Vec2> points;
    points.reserve(Points.size() + 1);
    for (const Vec3& point : Points) points.emplace_back(WorldSpace ? point : Owner().TransformPoint(point));
    // Repeating the first point closes the loop: 3 points become 4 entries and 3 segments. With
    // two points the closing segment would only retrace the first.
    if (Loop && points.size() > 2) points.push_back(points.front());
    return points;
}

Bounds LineRenderer::WorldBounds() const {
    const std::vector<Vec2> points = WorldPoints();
    if (points.empty()) return Renderer::WorldBounds();
    Bounds bounds{Vec3(points.front(), 0), Vec3(points.front(), 0)};
    for (const Vec2& point : points) bounds.Include(Vec3(point, 0));
    const Vec3 half(Width / 2, Width / 2, 0);
    return {bounds.min - half, bounds.max + half};
}

void LineRenderer::Submit(DrawList& list) const {
    const std::vector<Vec2> points = WorldPoints();
    const Rect uv = Sprite ? Sprite->Uv() : Rect{0, 0, 1, 1};
    const Ref<Texture> texture = Sprite ? Sprite->Texture() : nullptr;
    // Adding to i rather than subtracting from size() matters for an empty list, where the
    // unsigned subtraction would wrap round.
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const Vec2 along = Normalized(points[i + 1] - points[i]);
        if (along == Vec2(0)) continue;
        // From (0, 0) to (10, 0) with a Width of 4, side is (0, 2) and the quad covers y from -2
        // to 2.
        const Vec2 side = Vec2(-along.y, along.x) * (Width / 2);
        // The sprite lies along the segment: its left edge at the start, its bottom on the right-hand side.
        list.AddQuad(texture, {Vertex{points[i] - side, uv.Min(), Rgba::White()},
                               Vertex{points[i + 1] - side, {uv.x + uv.width, uv.y}, Rgba::White()},
                               Vertex{points[i + 1] + side, uv.Max(), Rgba::White()},
                               Vertex{points[i] + side, {uv.x, uv.y + uv.height}, Rgba::White()}});
    }
}

} // namespace Engine
