/*
 * Queues screen-space shapes as coloured triangles and hands them to a draw sink in one go. The
 * drawing calls append to one shared state: a single vertex list, plus a record per shape of its
 * depth, texture and range in that list. Record sorts the shapes, passes them on and empties the
 * queue, so a shape must be drawn again for each recording it should appear in.
 */
#include "Engine/Graphics/Overlay.h"

#include "Engine/Core/RunStatic.h"
#include "Engine/Graphics/Batcher.h"
#include "Engine/Graphics/Gpu.h"

#include <glm/ext/scalar_constants.hpp>

namespace Engine {
namespace {

// The range is kept as indexes because the shared vertex list may move in memory as it grows,
// which would break pointers.
struct Shape {
    int depth;
    Ref<Texture> texture;
    size_t first;
    size_t count;
};

struct Shapes {
    int depth = 0;
    std::vector<Vertex> vertices;
    std::vector<Shape> shapes;
};

RunStatic<Shapes> pending;

constexpr int kCircleSegments = 48;

void AddShape(Ref<Texture> texture, std::initializer_list<Vertex> triangles) {
    if (!Gpu::IsActive()) return; // With no picture, nothing would ever take them.
    Shapes& s = *pending;
    // The start is read before the vertices go in: after a first quad of 6 vertices, the next
    // shape starts at 6.
    s.shapes.push_back({s.depth, texture, s.vertices.size(), triangles.size()});
    s.vertices.insert(s.vertices.end(), triangles);
}

/// A quad from the corners, in the order top left, top right, bottom right, bottom left.
void AddQuad(Ref<Texture> texture, Vec2 a, Vec2 b, Vec2 c, Vec2 d, Rgba color, Rect uv = {0, 0, 1, 1}) {
    // Screen y grows downwards but v grows upwards, so the top corners take the larger v.
    const Vertex topLeft{a, {uv.x, uv.y + uv.height}, color};
    const Vertex topRight{b, uv.Max(), color};
    const Vertex bottomRight{c, {uv.x + uv.width, uv.y}, color};
    const Vertex bottomLeft{d, uv.Min(), color};
    AddShape(texture, {topLeft, topRight, bottomRight, topLeft, bottomRight, bottomLeft});
}

Vec2 OnCircle(Vec2 center, float radius, int step) {
    const float angle = 2 * glm::pi<float>() * static_cast<float>(step) / kCircleSegments;
    return center + radius * Vec2(std::cos(angle), std::sin(angle));
}

} // namespace

void Overlay::FillRect(Rect rect, Rgba color) {
    AddQuad(nullptr, rect.Min(), {rect.x + rect.width, rect.y}, rect.Max(), {rect.x, rect.y + rect.height}, color);
}

void Overlay::DrawRect(Rect rect, Rgba color, float thickness) {
    // Capped so that opposite strips never overlap: a 10 by 4 box with thickness 3 gets 2, and the
    // top and bottom strips fill it.
    const float t = std::min({thickness, rect.width / 2, rect.height / 2});
    FillRect({rect.x, rect.y, rect.width, t}, color);
    FillRect({rect.x, rect.y + rect.height - t, rect.width, t}, color);
    // The sides run between the top and bottom strips, so a translucent colour is not laid twice
    // at the corners.
    FillRect({rect.x, rect.y + t, t, rect.height - 2 * t}, color);
    FillRect({rect.x + rect.width - t, rect.y + t, t, rect.height - 2 * t}, color);
}

void Overlay::DrawLine(Vec2 from, Vec2 to, Rgba color, float width) {
    const Vec2 along = Normalized(to - from);
    if (along == Vec2(0)) return;
    const Vec2 side = Vec2(-along.y, along.x) * (width / 2);
    AddQuad(nullptr, from + side, to + side, to - side, from - side, color);
}

void Overlay::FillCircle(Vec2 center, float radius, Rgba color) {
    for (int step = 0; step < kCircleSegments; ++step) {
        AddShape(nullptr, {{center, {}, color},
                           {OnCircle(center, radius, step), {}, color},
                           {OnCircle(center, radius, step + 1), {}, color}});
    }
}

void Overlay::DrawCircle(Vec2 center, float radius, Rgba color, float thickness) {
    // The ring grows inwards: radius 10 with thickness 3 leaves an inner radius of 7, and a
    // thickness beyond the radius gives a full disc.
    const float inner = std::max(0.0f, radius - thickness);
    for (int step = 0; step < kCircleSegments; ++step) {
        AddQuad(nullptr, OnCircle(center, radius, step), OnCircle(center, radius, step + 1),
                OnCircle(center, inner, step + 1), OnCircle(center, inner, step), color);
    }
}

void Overlay::DrawTexture(Rect rect, Ref<Texture> texture, Rgba tint, Rect uv) {
    // A null texture would otherwise draw as a plain rectangle in the tint.
    if (!texture) return;
    AddQuad(texture, rect.Min(), {rect.x + rect.width, rect.y}, rect.Max(), {rect.x, rect.y + rect.height}, tint, uv);
}

void Overlay::SetDepth(int depth) { pending->depth = depth; }

namespace OverlayShapes {

void Record(DrawList::Sink& sink, Vec2i screen, Recording& into) {
    Shapes* s = pending.IfCreated();
    if (!s) return;
    // Larger depths go first, so that smaller ones are drawn over them. Equal depths keep call
    // order: 0, 5, 0 becomes the 5, then both 0s as they were called.
    std::ranges::stable_sort(s->shapes, [](const Shape& a, const Shape& b) { return a.depth > b.depth; });
    // Pixels from the top left.
    Mat4 projection(1);
    // Scales and shifts pixels to the range -1 to 1, with y flipped: on an 800 by 600 screen, (0,
    // 0) goes to (-1, 1) and (800, 600) to (1, -1).
    projection[0][0] = 2.0f / static_cast<float>(screen.x);
    projection[1][1] = -2.0f / static_cast<float>(screen.y);
    projection[3][0] = -1;
    projection[3][1] = 1;
    const Rect whole{0, 0, static_cast<float>(screen.x), static_cast<float>(screen.y)};
    sink.Begin(projection, whole, {0, 0, screen.x, screen.y});
    for (const Shape& shape : s->shapes) {
        if (IsGone(shape.texture)) continue;
        sink.Add(shape.texture.Get(), std::span(s->vertices).subspan(shape.first, shape.count));
    }
    sink.Record(into, Surface::Picture, {0, 0, screen.x, screen.y});
    // Emptied only after the sink has recorded, since it was given spans into these vertices. The
    // depth returns to 0, so a SetDepth does not carry over into the next recording.
    s->shapes.clear();
    s->vertices.clear();
    s->depth = 0;
}

} // namespace OverlayShapes
} // namespace Engine
