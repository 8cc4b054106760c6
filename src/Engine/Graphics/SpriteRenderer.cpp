/*
 * Turns sprites and masks into textured quads for a DrawList. SpriteRenderer::Submit takes the
 * rectangle from LocalRect, mirrors its corners for the flips, moves them by the object's matrix,
 * and then adds one quad, up to nine from SliceOf, or a grid from SubmitTiles. Masks share one
 * list, which OnEnable and OnDisable keep and AllEnabled hands out; Affects then tells whether a
 * mask reaches a renderer's sort key.
 */
#include "Engine/Graphics/SpriteRenderer.h"

#include "Engine/Core/Declare.h"
#include "Engine/Core/RunStatic.h"
#include "Engine/Scenes/SceneObject.h"

ENGINE_ENUM(Engine::SpriteDrawMode, Simple, Sliced, Tiled);
ENGINE_TYPE(Engine::SpriteRenderer, Engine::Renderer, sprite_, drawMode_, drawSize_, flipX_, flipY_);
ENGINE_TYPE(Engine::SpriteMask, Engine::Component, Sprite, AlphaCutoff, CustomRange, FrontLayer, FrontOrder, BackLayer,
            BackOrder);

namespace Engine {
namespace {

// Masks in the order they were enabled. An entry can turn null while it is listed, so AllEnabled
// drops such entries before it copies the list.
RunStatic<std::vector<Ref<SpriteMask>>> masks;

/// The lines of a grid of nine: where the borders fall across the rectangle and across the texture.
struct Slices {
    std::array<float, 4> x;
    std::array<float, 4> y;
    std::array<float, 4> u;
    std::array<float, 4> v;
};

/// Borders in world units, shrunk together when the rectangle is too small for them.
std::pair<float, float> FitBorders(float low, float high, float length) {
    // Borders of 3 and 1 in a length of 2 are scaled by 2 / 4 to 1.5 and 0.5, which leaves no
    // middle. The early return also keeps a total of zero out of the division.
    const float total = low + high;
    if (total <= length || total <= 0) return {low, high};
    const float scale = length / total;
    return {low * scale, high * scale};
}

// The border is read as left, bottom, right, top in texels. Only the positions go through
// FitBorders; the texture lines keep the full border, so a squeezed border still shows all of its
// art.
Slices SliceOf(const Sprite& sprite, Rect local, Rect uv) {
    const Vec4 border = sprite.Border();
    const Rect texels = sprite.TextureRect();
    // At 100 pixels per unit a border of 20 texels is 0.2 units wide. Without a positive density
    // the borders have no width, and the middle cell fills the rectangle.
    const float unit = sprite.PixelsPerUnit() > 0 ? 1 / sprite.PixelsPerUnit() : 0;
    const auto [left, right] = FitBorders(border.x * unit, border.z * unit, local.width);
    const auto [bottom, top] = FitBorders(border.y * unit, border.w * unit, local.height);
    const float uPerTexel = texels.width > 0 ? uv.width / texels.width : 0;
    const float vPerTexel = texels.height > 0 ? uv.height / texels.height : 0;
    return {
        .x = {local.x, local.x + left, local.x + local.width - right, local.x + local.width},
        .y = {local.y, local.y + bottom, local.y + local.height - top, local.y + local.height},
        .u = {uv.x, uv.x + border.x * uPerTexel, uv.x + uv.width - border.z * uPerTexel, uv.x + uv.width},
        .v = {uv.y, uv.y + border.y * vPerTexel, uv.y + uv.height - border.w * vPerTexel, uv.y + uv.height},
    };
}

} // namespace

Vec2 SpriteRenderer::DrawSize() const {
    if (drawMode_ != SpriteDrawMode::Simple) return drawSize_;
    return sprite_ ? sprite_->Size() : Vec2(0);
}

// The pivot is a share of the size, and the object's origin lies on it: a pivot of (0.5, 0) with a
// draw size of 4 by 2 gives x from -2 to 2 and y from 0 to 2.
Rect SpriteRenderer::LocalRect() const {
    if (!sprite_) return {};
    if (drawMode_ == SpriteDrawMode::Simple) return sprite_->LocalRect();
    const Vec2 pivot = sprite_->Pivot();
    return {-pivot.x * drawSize_.x, -pivot.y * drawSize_.y, drawSize_.x, drawSize_.y};
}

Bounds SpriteRenderer::WorldBounds() const {
    if (!sprite_) return Renderer::WorldBounds();
    const Rect local = LocalRect();
    // Starts from a real corner, so that the world's origin does not slip into the box. The other
    // three follow because on a turned object any of them can reach furthest.
    Bounds bounds{Owner().TransformPoint(Vec3(local.Min(), 0)), Owner().TransformPoint(Vec3(local.Min(), 0))};
    for (const Vec2& corner :
         {local.Max(), Vec2(local.x, local.y + local.height), Vec2(local.x + local.width, local.y)}) {
        bounds.Include(Owner().TransformPoint(Vec3(corner, 0)));
    }
    return bounds;
}

void SpriteRenderer::Submit(DrawList& list) const {
    if (!sprite_) return;
    const Mat4& toWorld = Owner().LocalToWorld();
    // The flip negates positions, not texture coordinates, so the picture mirrors about the
    // object's origin, which is the pivot, and not about its own middle.
    const Vec2 flip(flipX_ ? -1 : 1, flipY_ ? -1 : 1);
    const auto corner = [&](float x, float y, float u, float v) {
        return Vertex{Vec2(toWorld * Vec4(Vec2(x, y) * flip, 0, 1)), {u, v}, Rgba::White()};
    };
    const Rect local = LocalRect();
    const Rect uv = sprite_->Uv();
    const Ref<Texture> texture = sprite_->Texture();
    if (drawMode_ == SpriteDrawMode::Tiled) {
        SubmitTiles(list, local);
        return;
    }
    // A sliced sprite without a border has nothing to keep unstretched, so it too is drawn as one
    // quad over the whole rectangle.
    if (drawMode_ == SpriteDrawMode::Simple || sprite_->Border() == Vec4(0)) {
        list.AddQuad(texture, {corner(local.x, local.y, uv.x, uv.y),
                               corner(local.x + local.width, local.y, uv.x + uv.width, uv.y),
                               corner(local.x + local.width, local.y + local.height, uv.x + uv.width, uv.y + uv.height),
                               corner(local.x, local.y + local.height, uv.x, uv.y + uv.height)});
        return;
    }
    const Slices s = SliceOf(*sprite_, local, uv);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // A border of zero makes two neighbouring lines equal; its cells have no area and are
            // left out.
            if (s.x[column] == s.x[column + 1] || s.y[row] == s.y[row + 1]) continue;
            list.AddQuad(texture, {corner(s.x[column], s.y[row], s.u[column], s.v[row]),
                                   corner(s.x[column + 1], s.y[row], s.u[column + 1], s.v[row]),
                                   corner(s.x[column + 1], s.y[row + 1], s.u[column + 1], s.v[row + 1]),
                                   corner(s.x[column], s.y[row + 1], s.u[column], s.v[row + 1])});
        }
    }
}

void SpriteRenderer::SubmitTiles(DrawList& list, Rect local) const {
    // A tiny sprite over a wide area would cost a quad per tile: past this many, the tiles grow instead.
    constexpr float kMostTiles = 4096;
    Vec2 tile = sprite_->Size();
    // Keeps zero sizes out of the divisions below. The sprite itself was checked by Submit, which
    // must stay the way in.
    if (tile.x <= 0 || tile.y <= 0 || local.width <= 0 || local.height <= 0) return;
    // Both sides grow by the root of the excess: 1 by 1 tiles over 128 by 128 would be 16384, four
    // times the limit, so they become 2 by 2 and 4096 remain.
    const float count = (local.width / tile.x) * (local.height / tile.y);
    if (count > kMostTiles) tile *= std::sqrt(count / kMostTiles);

    const Mat4& toWorld = Owner().LocalToWorld();
    const Vec2 flip(flipX_ ? -1 : 1, flipY_ ? -1 : 1);
    const Rect uv = sprite_->Uv();
    const auto corner = [&](Vec2 at, Vec2 share) {
        return Vertex{Vec2(toWorld * Vec4(at * flip, 0, 1)), uv.Min() + share * uv.Size(), Rgba::White()};
    };
    const int columns = static_cast<int>(std::ceil(local.width / tile.x));
    const int rows = static_cast<int>(std::ceil(local.height / tile.y));
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const float x = static_cast<float>(column) * tile.x;
            const float y = static_cast<float>(row) * tile.y;
            const Vec2 low = local.Min() + Vec2(x, y);
            // The last column and row take what is left. A width of 2.5 with tiles of 1 gives
            // three columns; the third is 0.5 wide and shows the left half of the sprite, since
            // its share is 0.5.
            const Vec2 size = glm::min(tile, Vec2(local.width - x, local.height - y));
            const Vec2 share = size / tile;
            list.AddQuad(sprite_->Texture(), {corner(low, {0, 0}), corner(low + Vec2(size.x, 0), {share.x, 0}),
                                              corner(low + size, share), corner(low + Vec2(0, size.y), {0, share.y})});
        }
    }
}

void SpriteMask::Submit(DrawList& list) const {
    if (!Sprite) return;
    const Mat4& toWorld = Owner().LocalToWorld();
    const Rect local = Sprite->LocalRect();
    const Rect uv = Sprite->Uv();
    const auto corner = [&](Vec2 at, Vec2 texel) {
        return Vertex{Vec2(toWorld * Vec4(at, 0, 1)), texel, Rgba::White()};
    };
    list.AddQuad(Sprite->Texture(),
                 {corner(local.Min(), uv.Min()), corner({local.x + local.width, local.y}, {uv.x + uv.width, uv.y}),
                  corner(local.Max(), uv.Max()), corner({local.x, local.y + local.height}, {uv.x, uv.y + uv.height})});
}

// Pairs compare by layer rank first and by order only within equal ranks. With both ends in one
// layer, a back order of 0 and a front order of 5 take in orders 1 to 5; equal ends take in
// nothing.
bool SpriteMask::Affects(const Renderer::SortKey& key) const {
    if (!CustomRange) return true;
    const auto place = [](std::string_view layer, int order) {
        // A negative id is raised to 0, so such a name takes the rank of layer 0.
        return std::pair(SortingLayers::Rank(std::max(SortingLayers::Id(layer), 0)), order);
    };
    const std::pair drawn(key.layerRank, key.order);
    return place(BackLayer, BackOrder) < drawn && drawn <= place(FrontLayer, FrontOrder);
}

// Returns a copy, so masks may be enabled or disabled while a caller walks the result.
std::vector<Ref<SpriteMask>> SpriteMask::AllEnabled() {
    std::erase_if(*masks, [](Ref<SpriteMask> mask) { return !mask; });
    return *masks;
}

void SpriteMask::OnEnable() { masks->push_back(this); }

void SpriteMask::OnDisable() { std::erase(*masks, Ref<SpriteMask>(this)); }

} // namespace Engine
