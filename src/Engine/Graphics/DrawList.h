#pragma once

#include "Engine/Core/Geometry.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Rgba.h"

#include <array>
#include <span>

namespace Engine {

class Texture;

/// A corner of a drawn shape: a world position, a texture coordinate (0 to 1, rows from the bottom) and a straight
/// colour.
struct Vertex {
    Vec2 position;
    Vec2 uv;
    Rgba color;
};

/// What a renderer hands the batcher when a camera draws it. Shapes are drawn in the order they are added, above those
/// of renderers earlier in the draw order; shapes in a row with the same texture, material and clip cost one draw call
/// together, whichever renderers they came from.
///
/// Vertex colours are multiplied by the renderer's Color() and its material's colour, so a renderer that draws plain
/// texture passes white. A null texture draws plain colour.
class DrawList {
public:
    /// Corners counter-clockwise from the lower left.
    void AddQuad(Ref<Texture> texture, const std::array<Vertex, 4>& corners);
    /// An upright rectangle in world units, with `uv` its part of the texture.
    void AddQuad(Ref<Texture> texture, Rect world, Rect uv = {0, 0, 1, 1}, Rgba color = Rgba::White());
    /// Three vertices a triangle, for fills, fans and outlines.
    void AddTriangles(Ref<Texture> texture, std::span<const Vertex> vertices);

    /// Shapes added until the matching PopClip are cut to this upright world rectangle, and to any clip around it.
    void PushClip(Rect world);
    void PopClip();

    // The batcher's own.
    struct Sink;
    explicit DrawList(Sink& sink) : sink_(sink) {}

private:
    Sink& sink_;
};

} // namespace Engine
