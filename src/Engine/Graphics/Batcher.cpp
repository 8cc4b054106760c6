/*
 * Turns the shapes that renderers add into premultiplied vertices and a list of batches. DrawList
 * drops shapes whose texture is gone and passes the rest to its Sink, which works from the current
 * camera, renderer settings and clip stack. Begin sets up a pass, SetRenderer comes before the
 * shapes it applies to, and Record moves the batches into a recording and empties the lists. Begin
 * does not empty them, so Record has to run before the next pass begins, or older batches would be
 * recorded with the newer camera matrix.
 */
#include "Engine/Graphics/Batcher.h"

#include "Engine/Core/Math.h"
#include "Engine/Core/RunStatic.h"

namespace Engine {
namespace {

// Clamps first, so a colour part above 1 becomes 255 instead of wrapping round. Halves round up:
// 0.5 gives 127.5, stored as 128.
uint8_t Byte(float part) { return static_cast<uint8_t>(std::lround(Clamp01(part) * 255)); }

// The content number changes with each upload while the texture's name may stay the same. Read it
// after Gpu::Prepare, which may hand out a new one.
uint64_t ContentOf(const Texture* texture) { return texture ? texture->GpuSide().content : Gpu::WhiteContent(); }

/// A night-vision hole is left out while its texture is unset or gone. Answers what the hole holds.
uint64_t SetNightVision(DrawState& state, const Material& material) {
    const Ref<Texture> hole = material.Texture("HoleTexture");
    const bool hasHole = hole && material.HasVector("HoleBounds");
    state.hole = hasHole ? Gpu::Prepare(hole.Get()) : 0;
    state.mainUv = material.Vector("MainUv", {0, 0, 1, 1});
    state.mainBounds = material.Vector("MainBounds", {0, 0, 1, 1});
    // Bounds of zero size fail the shader's inHole test, so without a hole the whole picture gets
    // the night tint.
    state.holeBounds = hasHole ? material.Vector("HoleBounds") : Vec4(0);
    return hasHole ? hole->GpuSide().content : 0;
}

} // namespace

// A reference that was never set is not gone: it draws plain colour.
bool IsGone(const Ref<Texture>& texture) { return texture.IsSet() && !texture; }

void DrawList::AddQuad(Ref<Texture> texture, const std::array<Vertex, 4>& corners) {
    if (IsGone(texture)) return;
    sink_.AddQuad(texture.Get(), corners);
}

void DrawList::AddQuad(Ref<Texture> texture, Rect world, Rect uv, Rgba color) {
    // The corners run lower left, lower right, upper right, upper left. The cut into two triangles
    // and AddSplitQuad both count on corners 0 and 2 being opposite.
    AddQuad(texture, {Vertex{world.Min(), uv.Min(), color},
                      Vertex{{world.x + world.width, world.y}, {uv.x + uv.width, uv.y}, color},
                      Vertex{world.Max(), uv.Max(), color},
                      Vertex{{world.x, world.y + world.height}, {uv.x, uv.y + uv.height}, color}});
}

void DrawList::AddTriangles(Ref<Texture> texture, std::span<const Vertex> vertices) {
    if (IsGone(texture)) return;
    // Leftover vertices that make no whole triangle are dropped: of 8, the first 6 are drawn.
    // Otherwise the triangles of the next shape in the batch would be put together from the wrong
    // vertices.
    sink_.Add(texture.Get(), vertices.first(vertices.size() - vertices.size() % 3));
}

void DrawList::PushClip(Rect world) { sink_.PushClip(world); }

void DrawList::PopClip() { sink_.PopClip(); }

void DrawList::Sink::Begin(const Mat4& viewProjection, Rect viewport, PixelBox scissor) {
    viewProjection_ = viewProjection;
    viewport_ = viewport;
    cameraScissor_ = scissor;
    // A clip left open in the pass before must not cut this one.
    clips_.clear();
    SetRenderer(Rgba::White(), nullptr, StencilUse::Off);
}

void DrawList::Sink::SetRenderer(Rgba tint, const Material* material, StencilUse stencil, float cutoff,
                                 uint8_t stencilBits) {
    stencilBits_ = stencilBits;
    tint_ = material ? tint * material->Color : tint;
    shading_ = material ? material->Shading() : Shading::Normal;
    amount_ = material ? material->Float("Amount", 1) : 1;
    // Kept as a plain pointer and read again by AddShapes for night vision, so the material has to
    // live until the last shape of this renderer is added. Without a material the shading is
    // Normal, so night vision never meets a null one.
    material_ = material;
    stencil_ = stencil;
    cutoff_ = cutoff;
}

void DrawList::Sink::Add(const Texture* texture, std::span<const Vertex> triangles) {
    AddShapes(texture, triangles, /*opaqueTexels=*/false);
}

void DrawList::Sink::AddQuad(const Texture* texture, const std::array<Vertex, 4>& corners) {
    // A refusal comes before AddSplitQuad has added a vertex, so the quad is not drawn twice.
    if (AddSplitQuad(texture, corners)) return;
    const Vertex triangles[] = {corners[0], corners[1], corners[2], corners[0], corners[2], corners[3]};
    AddShapes(texture, triangles, /*opaqueTexels=*/false);
}

bool DrawList::Sink::AddSplitQuad(const Texture* texture, const std::array<Vertex, 4>& corners) {
    // Other shadings are never drawn unblended by AddShapes, so cutting would gain nothing there.
    if (!texture || shading_ != Shading::Normal || stencil_ == StencilUse::Write) return false;
    // Prepared first, as opaque and opaqueUv are only worked out by an upload. A wholly opaque
    // picture is not cut either: AddShapes draws it unblended in one piece.
    Gpu::Prepare(texture);
    const Texture::Gpu& gpu = texture->GpuSide();
    // A camera's target holds what the camera drew, not the texels that were measured.
    if (gpu.opaque || gpu.framebuffer || gpu.opaqueUv.width <= 0 || gpu.opaqueUv.height <= 0) return false;
    const Rgba color = corners[0].color;
    const bool oneColor = std::ranges::all_of(corners, [&](const Vertex& corner) { return corner.color == color; });
    // The pieces all take the colour of corner 0, so the corners must agree. A tint below full
    // alpha would make the inside blend anyway.
    if (!oneColor || Clamp01((color * tint_).a) < 1) return false;
    // Only an upright texture rectangle over a parallelogram maps the same way when cut.
    const float u0 = corners[0].uv.x;
    const float v0 = corners[0].uv.y;
    const float u1 = corners[2].uv.x;
    const float v1 = corners[2].uv.y;
    // Mirrored pictures pass, with u1 below u0. Equal ends do not, as cuts divides by their
    // difference.
    const bool upright = corners[1].uv == Vec2(u1, v0) && corners[3].uv == Vec2(u0, v1) && u0 != u1 && v0 != v1;
    // Zero for a parallelogram, whose diagonals share a middle. The tolerance grows with the
    // shape: a square of side 100 has a span of 200 on each axis and may be off by 0.002.
    const Vec2 skew = corners[0].position + corners[2].position - corners[1].position - corners[3].position;
    const Vec2 span =
        glm::abs(corners[2].position - corners[0].position) + glm::abs(corners[3].position - corners[1].position);
    if (!upright || glm::any(glm::greaterThan(glm::abs(skew), span * 1e-5f))) return false;

    // Where the inside begins and ends along each side, as shares of the side.
    const Rect inside = gpu.opaqueUv;
    // For an inside from 0.1 to 0.9, a side running 0 to 1 gives {0, 0.1, 0.9, 1}, and a mirrored
    // one running 1 to 0 gives the same through min and max. A side running 0.5 to 1 gives {0, 0,
    // 0.8, 1}, whose first strip is empty.
    const auto cuts = [](float from, float to, float low, float high) {
        const float a = std::clamp((low - from) / (to - from), 0.0f, 1.0f);
        const float b = std::clamp((high - from) / (to - from), 0.0f, 1.0f);
        return std::array<float, 4>{0, std::min(a, b), std::max(a, b), 1};
    };
    const std::array<float, 4> s = cuts(u0, u1, inside.x, inside.x + inside.width);
    const std::array<float, 4> t = cuts(v0, v1, inside.y, inside.y + inside.height);
    // The quad shows only the rim, so there is no inside to draw unblended.
    if (s[1] >= s[2] || t[1] >= t[2]) return false;

    // Each point of the grid is made once, so that neighbouring pieces share their edges exactly.
    const auto mix = [](auto a, auto b, float share) { return a * (1 - share) + b * share; };
    // At a share of 0 or 1 mix gives its end exactly, so the outer corners stay where the uncut
    // quad has them and still meet neighbouring quads.
    std::array<std::array<Vertex, 4>, 4> grid;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            const Vec2 low = mix(corners[0].position, corners[1].position, s[column]);
            const Vec2 high = mix(corners[3].position, corners[2].position, s[column]);
            grid[row][column] = {mix(low, high, t[row]), {mix(u0, u1, s[column]), mix(v0, v1, t[row])}, color};
        }
    }
    const auto piece = [&](int row, int column, std::vector<Vertex>& into) {
        // Strips of no width come from a quad that begins or ends within the inside.
        if (s[column] == s[column + 1] || t[row] == t[row + 1]) return;
        const Vertex& a = grid[row][column];
        const Vertex& b = grid[row][column + 1];
        const Vertex& c = grid[row + 1][column + 1];
        const Vertex& d = grid[row + 1][column];
        into.insert(into.end(), {a, b, c, a, c, d});
    };
    // A member, so that its memory serves quad after quad. AddShapes copies the vertices out
    // before the list is cleared for the rim.
    std::vector<Vertex>& pieces = splitPieces_;
    pieces.clear();
    piece(1, 1, pieces);
    AddShapes(texture, pieces, /*opaqueTexels=*/true);
    pieces.clear();
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (row != 1 || column != 1) piece(row, column, pieces);
        }
    }
    AddShapes(texture, pieces, /*opaqueTexels=*/false);
    return true;
}

void DrawList::Sink::AddShapes(const Texture* texture, std::span<const Vertex> triangles, bool opaqueTexels) {
    if (triangles.empty()) return;
    // The top clip is already cut to those around it and to the camera's box.
    const PixelBox scissor = clips_.empty() ? cameraScissor_ : clips_.back();
    if (scissor.width <= 0 || scissor.height <= 0) return;

    DrawState state{.texture = Gpu::Prepare(texture),
                    .shading = shading_,
                    .amount = amount_,
                    .stencil = stencil_,
                    .stencilBits = stencilBits_,
                    .cutoff = cutoff_,
                    .scissor = scissor};
    const uint64_t content = ContentOf(texture);
    const uint64_t holeContent = shading_ == Shading::NightVision ? SetNightVision(state, *material_) : 0;
    // The texture's side is read after Gpu::Prepare above has brought it up to date. One vertex
    // below full alpha then makes the whole run of shapes blend.
    bool opaque = shading_ == Shading::Normal && (!texture || opaqueTexels || texture->GpuSide().opaque);
    const size_t first = vertices_.size();
    for (const Vertex& vertex : triangles) {
        // Premultiplied here, as the shader expects: red 1, green 0.5 and blue 0 at alpha 0.5 are
        // stored as 128, 64, 0 and 128.
        const Rgba color = vertex.color * tint_;
        const float alpha = Clamp01(color.a);
        opaque = opaque && alpha >= 1;
        vertices_.push_back({vertex.position.x,
                             vertex.position.y,
                             vertex.uv.x,
                             vertex.uv.y,
                             {Byte(color.r * alpha), Byte(color.g * alpha), Byte(color.b * alpha), Byte(alpha)}});
    }
    state.blend = shading_ == Shading::Additive ? Blend::Additive : opaque ? Blend::Opaque : Blend::Normal;
    const int count = static_cast<int>(triangles.size());
    // Extending the count is enough to join, as the new vertices lie right behind those of the
    // last batch.
    if (!batches_.empty() && JoinsLast(state, content, opaqueTexels) && batches_.back().holeContent == holeContent) {
        batches_.back().count += count;
    } else {
        batches_.push_back({state, content, holeContent, static_cast<int>(first), count, opaqueTexels});
    }
}

bool DrawList::Sink::JoinsLast(DrawState& state, uint64_t content, bool opaqueInside) {
    // Needs at least one batch, which the caller checks.
    Batch& last = batches_.back();
    if (last.textureContent != content) return false;
    // Tested before opaqueInside, so quads in a row that show only the inside, and so add no rim,
    // still share a call.
    if (last.state == state) return true;
    // Opaque shapes blend to the same pixels, so they share a call with their blended neighbours rather than cost
    // one of their own; only the inside of a picture with a soft rim keeps its call, as it is what saves the most.
    if (opaqueInside || last.opaqueInside) return false;
    const bool additive = state.blend == Blend::Additive || last.state.blend == Blend::Additive;
    if (additive) return false;
    DrawState blended = state;
    blended.blend = Blend::Normal;
    DrawState lastBlended = last.state;
    lastBlended.blend = Blend::Normal;
    if (blended != lastBlended) return false;
    // A call has one blend mode, so an opaque batch joined by a blended shape blends from its
    // first vertex on.
    last.state.blend = Blend::Normal;
    state = blended;
    return true;
}

void DrawList::Sink::PushClip(Rect world) {
    const PixelBox outer = clips_.empty() ? cameraScissor_ : clips_.back();
    // Pushed even when nothing is left of it, so that each PopClip still removes its own clip.
    clips_.push_back(outer.Meet(ToPixels(world)));
}

void DrawList::Sink::PopClip() {
    if (!clips_.empty()) clips_.pop_back();
}

// The pixel box around the projected corners, so a clip seen by a turned camera is cut to its
// upright bounds. In a viewport 1280 wide from 0, an ndc x of 0 lands on pixel 640.
PixelBox DrawList::Sink::ToPixels(Rect world) const {
    Vec2 low(std::numeric_limits<float>::max());
    Vec2 high(std::numeric_limits<float>::lowest());
    for (const Vec2& corner :
         {world.Min(), world.Max(), Vec2(world.x, world.y + world.height), Vec2(world.x + world.width, world.y)}) {
        const Vec4 clip = viewProjection_ * Vec4(corner, 0, 1);
        const Vec2 ndc = clip.w != 0 ? Vec2(clip) / clip.w : Vec2(clip);
        const Vec2 pixel = viewport_.Min() + (ndc + 1.0f) / 2.0f * viewport_.Size();
        low = glm::min(low, pixel);
        high = glm::max(high, pixel);
    }
    // Edges are rounded, not widths, so clips that share an edge leave no gap and do not overlap:
    // 10.4 to 20.6 gives left 10 and width 11.
    const int left = RoundToInt(low.x);
    const int bottom = RoundToInt(low.y);
    return {left, bottom, std::max(0, RoundToInt(high.x) - left), std::max(0, RoundToInt(high.y) - bottom)};
}

void DrawList::Sink::Record(Recording& into, Surface surface, PixelBox viewport) {
    // Passes share one vertex list, so a batch starting at 6 begins at 106 when 100 vertices are
    // there already.
    const int offset = static_cast<int>(into.vertices.size());
    into.vertices.insert(into.vertices.end(), vertices_.begin(), vertices_.end());
    for (const Batch& batch : batches_) {
        Step& step = into.steps.emplace_back(Step{.kind = Step::Kind::Draw,
                                                  .surface = surface,
                                                  .state = batch.state,
                                                  .textureContent = batch.textureContent,
                                                  .holeContent = batch.holeContent,
                                                  .viewport = viewport,
                                                  .viewProjection = viewProjection_,
                                                  .first = offset + batch.first,
                                                  .count = batch.count});
        MeasureDraw(into, step);
    }
    batches_.clear();
    vertices_.clear();
}

} // namespace Engine
