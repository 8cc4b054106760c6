/*
 * Draws a straight strip between two objects as a row of quads, worked out afresh from their
 * positions on each call. Submit takes the spacing of the quads from TileLength and hands them to
 * the draw list. WorldBounds derives its box from the same ends and Width, so a change to the
 * strip's shape must be made in both.
 */
#include "Engine/Graphics/RopeRenderer.h"

#include "Engine/Core/Declare.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Scenes/SceneObject.h"

#include <algorithm>
#include <cmath>

ENGINE_TYPE(Engine::RopeRenderer, Engine::Renderer, Start, End, Width, RepeatLength, Sprite);

namespace Engine {

Bounds RopeRenderer::WorldBounds() const {
    if (!Start || !End) return Renderer::WorldBounds();
    const Vec2 from(Start->Position());
    const Vec2 to(End->Position());
    // Half the width on both axes covers any slant, as the sideways offset in Submit is exactly
    // that long.
    const Vec3 half(Width / 2, Width / 2, 0);
    return {Vec3(glm::min(from, to), 0) - half, Vec3(glm::max(from, to), 0) + half};
}

float RopeRenderer::TileLength() const {
    if (RepeatLength > 0) return RepeatLength;
    if (!Sprite) return 0;
    const Vec2 size = Sprite->Size();
    // A 64 x 16 sprite at Width 12 gives 64 * 12 / 16 = 48.
    return size.y > 0 ? size.x * Width / size.y : 0;
}

void RopeRenderer::Submit(DrawList& list) const {
    if (!Start || !End) return;
    const Vec2 from(Start->Position());
    const Vec2 to(End->Position());
    const float length = glm::length(to - from);
    // Coinciding ends have no direction, and the division below would be by zero.
    if (length <= 0 || Width <= 0) return;
    const Vec2 along = (to - from) / length;
    const Vec2 side = Vec2(-along.y, along.x) * (Width / 2);
    const Rect uv = Sprite ? Sprite->Uv() : Rect{0, 0, 1, 1};
    const Ref<Texture> texture = Sprite ? Sprite->Texture() : nullptr;
    const float tile = TileLength();
    // At most 256 copies, however short the sprite is authored.
    const float step = tile > 0 ? std::max(tile, length / 256) : length;
    // Copies of the sprite laid end to end, its left edge towards Start and its bottom on the right-hand side.
    for (float done = 0; done < length; done += step) {
        const float part = std::min(step, length - done);
        const Vec2 a = from + along * done;
        const Vec2 b = a + along * part;
        // With length 100 and step 48 the last part is 4, so it shows 1/12 of the sprite
        // unsqueezed.
        const float right = uv.x + uv.width * (part / step);
        list.AddQuad(texture,
                     {Vertex{a - side, uv.Min(), Rgba::White()}, Vertex{b - side, {right, uv.y}, Rgba::White()},
                      Vertex{b + side, {right, uv.y + uv.height}, Rgba::White()},
                      Vertex{a + side, {uv.x, uv.y + uv.height}, Rgba::White()}});
    }
}

} // namespace Engine
