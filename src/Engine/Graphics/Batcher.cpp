#include "Engine/Graphics/Batcher.h"

#include "Engine/Core/Math.h"
#include "Engine/Core/RunStatic.h"

namespace Engine {
namespace {

RunStatic<int64_t> drawCalls;

uint8_t Byte(float part) { return static_cast<uint8_t>(std::lround(Clamp01(part) * 255)); }

PixelBox Intersect(PixelBox a, PixelBox b) {
    const int left = std::max(a.x, b.x);
    const int bottom = std::max(a.y, b.y);
    const int right = std::min(a.x + a.width, b.x + b.width);
    const int top = std::min(a.y + a.height, b.y + b.height);
    return {left, bottom, std::max(0, right - left), std::max(0, top - bottom)};
}

void ApplyBlend(Blend blend) {
    if (blend == Blend::Opaque) {
        glDisable(GL_BLEND);
        return;
    }
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, blend == Blend::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
}

/// A mask sets its bits; a renderer is inside where any of its bits is set.
void ApplyStencil(StencilUse stencil, uint8_t bits) {
    if (stencil == StencilUse::Off) {
        glDisable(GL_STENCIL_TEST);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glStencilMask(0xff);
        return;
    }
    glEnable(GL_STENCIL_TEST);
    const bool writes = stencil == StencilUse::Write;
    glColorMask(!writes, !writes, !writes, !writes);
    glStencilMask(writes ? bits : 0);
    glStencilOp(GL_KEEP, GL_KEEP, writes ? GL_REPLACE : GL_KEEP);
    if (writes) {
        glStencilFunc(GL_ALWAYS, bits, bits);
    } else {
        glStencilFunc(stencil == StencilUse::Inside ? GL_NOTEQUAL : GL_EQUAL, 0, bits);
    }
}

Gpu::Programs::Variant VariantOf(const DrawState& state) {
    if (state.stencil == StencilUse::Write) return Gpu::Programs::Mask;
    if (state.shading == Shading::NightVision) return Gpu::Programs::NightVision;
    if (state.shading == Shading::Grayscale) return Gpu::Programs::Grayscale;
    // Plain colour needs no texture read, which the software renderer pays for at every pixel.
    return state.texture == Gpu::White() ? Gpu::Programs::Solid : Gpu::Programs::Plain;
}

/// Sets what differs from the last call's state.
void Apply(const DrawState& state, const DrawState* last) {
    const Gpu::Programs::Sprite& program = Gpu::Shaders().sprites[VariantOf(state)];
    const bool sameProgram = last && VariantOf(*last) == VariantOf(state);
    if (!sameProgram) glUseProgram(program.program);
    if (!last || last->texture != state.texture) glBindTexture(GL_TEXTURE_2D, state.texture);
    if (!sameProgram || last->amount != state.amount) glUniform1f(program.amount, state.amount);
    if (!sameProgram || last->cutoff != state.cutoff) glUniform1f(program.cutoff, state.cutoff);
    if (VariantOf(state) == Gpu::Programs::NightVision) {
        glActiveTexture(GL_TEXTURE0 + Gpu::Programs::kHoleUnit);
        glBindTexture(GL_TEXTURE_2D, state.hole);
        glActiveTexture(GL_TEXTURE0);
        glUniform4fv(program.mainUv, 1, &state.mainUv.x);
        glUniform4fv(program.mainBounds, 1, &state.mainBounds.x);
        glUniform4fv(program.holeBounds, 1, &state.holeBounds.x);
    }
    if (!last || last->blend != state.blend) ApplyBlend(state.blend);
    if (!last || last->stencil != state.stencil || last->stencilBits != state.stencilBits) {
        ApplyStencil(state.stencil, state.stencilBits);
    }
    if (!last || last->scissor != state.scissor) {
        glScissor(state.scissor.x, state.scissor.y, state.scissor.width, state.scissor.height);
    }
}

/// A night-vision hole is left out while its texture is unset or gone.
void SetNightVision(DrawState& state, const Material& material) {
    const Ref<Texture> hole = material.Texture("HoleTexture");
    const bool hasHole = hole && material.HasVector("HoleBounds");
    state.hole = hasHole ? Gpu::Prepare(hole.Get()) : 0;
    state.mainUv = material.Vector("MainUv", {0, 0, 1, 1});
    state.mainBounds = material.Vector("MainBounds", {0, 0, 1, 1});
    state.holeBounds = hasHole ? material.Vector("HoleBounds") : Vec4(0);
}

} // namespace

bool IsGone(const Ref<Texture>& texture) { return texture.IsSet() && !texture; }

void DrawList::AddQuad(Ref<Texture> texture, const std::array<Vertex, 4>& corners) {
    if (IsGone(texture)) return;
    sink_.AddQuad(texture.Get(), corners);
}

void DrawList::AddQuad(Ref<Texture> texture, Rect world, Rect uv, Rgba color) {
    AddQuad(texture, {Vertex{world.Min(), uv.Min(), color},
                      Vertex{{world.x + world.width, world.y}, {uv.x + uv.width, uv.y}, color},
                      Vertex{world.Max(), uv.Max(), color},
                      Vertex{{world.x, world.y + world.height}, {uv.x, uv.y + uv.height}, color}});
}

void DrawList::AddTriangles(Ref<Texture> texture, std::span<const Vertex> vertices) {
    if (IsGone(texture)) return;
    sink_.Add(texture.Get(), vertices.first(vertices.size() - vertices.size() % 3));
}

void DrawList::PushClip(Rect world) { sink_.PushClip(world); }

void DrawList::PopClip() { sink_.PopClip(); }

void DrawList::Sink::Begin(const Mat4& viewProjection, Rect viewport, PixelBox scissor) {
    viewProjection_ = viewProjection;
    viewport_ = viewport;
    cameraScissor_ = scissor;
    clips_.clear();
    SetRenderer(Rgba::White(), nullptr, StencilUse::Off);
}

void DrawList::Sink::SetRenderer(Rgba tint, const Material* material, StencilUse stencil, float cutoff,
                                 uint8_t stencilBits) {
    stencilBits_ = stencilBits;
    tint_ = material ? tint * material->Color : tint;
    shading_ = material ? material->Shading() : Shading::Normal;
    amount_ = material ? material->Float("Amount", 1) : 1;
    material_ = material;
    stencil_ = stencil;
    cutoff_ = cutoff;
}

void DrawList::Sink::Add(const Texture* texture, std::span<const Vertex> triangles) {
    AddShapes(texture, triangles, /*opaqueTexels=*/false);
}

void DrawList::Sink::AddQuad(const Texture* texture, const std::array<Vertex, 4>& corners) {
    if (AddSplitQuad(texture, corners)) return;
    const Vertex triangles[] = {corners[0], corners[1], corners[2], corners[0], corners[2], corners[3]};
    AddShapes(texture, triangles, /*opaqueTexels=*/false);
}

bool DrawList::Sink::AddSplitQuad(const Texture* texture, const std::array<Vertex, 4>& corners) {
    if (!texture || shading_ != Shading::Normal || stencil_ == StencilUse::Write) return false;
    Gpu::Prepare(texture);
    const Texture::Gpu& gpu = texture->GpuSide();
    // A camera's target holds what the camera drew, not the texels that were measured.
    if (gpu.opaque || gpu.framebuffer || gpu.opaqueUv.width <= 0 || gpu.opaqueUv.height <= 0) return false;
    const Rgba color = corners[0].color;
    const bool oneColor = std::ranges::all_of(corners, [&](const Vertex& corner) { return corner.color == color; });
    if (!oneColor || Clamp01((color * tint_).a) < 1) return false;
    // Only an upright texture rectangle over a parallelogram maps the same way when cut.
    const float u0 = corners[0].uv.x;
    const float v0 = corners[0].uv.y;
    const float u1 = corners[2].uv.x;
    const float v1 = corners[2].uv.y;
    const bool upright = corners[1].uv == Vec2(u1, v0) && corners[3].uv == Vec2(u0, v1) && u0 != u1 && v0 != v1;
    const Vec2 skew = corners[0].position + corners[2].position - corners[1].position - corners[3].position;
    const Vec2 span =
        glm::abs(corners[2].position - corners[0].position) + glm::abs(corners[3].position - corners[1].position);
    if (!upright || glm::any(glm::greaterThan(glm::abs(skew), span * 1e-5f))) return false;

    // Where the inside begins and ends along each side, as shares of the side.
    const Rect inside = gpu.opaqueUv;
    const auto cuts = [](float from, float to, float low, float high) {
        const float a = std::clamp((low - from) / (to - from), 0.0f, 1.0f);
        const float b = std::clamp((high - from) / (to - from), 0.0f, 1.0f);
        return std::array<float, 4>{0, std::min(a, b), std::max(a, b), 1};
    };
    const std::array<float, 4> s = cuts(u0, u1, inside.x, inside.x + inside.width);
    const std::array<float, 4> t = cuts(v0, v1, inside.y, inside.y + inside.height);
    if (s[1] >= s[2] || t[1] >= t[2]) return false;

    // Each point of the grid is made once, so that neighbouring pieces share their edges exactly.
    const auto mix = [](auto a, auto b, float share) { return a * (1 - share) + b * share; };
    std::array<std::array<Vertex, 4>, 4> grid;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            const Vec2 low = mix(corners[0].position, corners[1].position, s[column]);
            const Vec2 high = mix(corners[3].position, corners[2].position, s[column]);
            grid[row][column] = {mix(low, high, t[row]), {mix(u0, u1, s[column]), mix(v0, v1, t[row])}, color};
        }
    }
    const auto piece = [&](int row, int column, std::vector<Vertex>& into) {
        if (s[column] == s[column + 1] || t[row] == t[row + 1]) return;
        const Vertex& a = grid[row][column];
        const Vertex& b = grid[row][column + 1];
        const Vertex& c = grid[row + 1][column + 1];
        const Vertex& d = grid[row + 1][column];
        into.insert(into.end(), {a, b, c, a, c, d});
    };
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
    const PixelBox scissor = clips_.empty() ? cameraScissor_ : clips_.back();
    if (scissor.width <= 0 || scissor.height <= 0) return;

    DrawState state{.texture = Gpu::Prepare(texture),
                    .shading = shading_,
                    .amount = amount_,
                    .stencil = stencil_,
                    .stencilBits = stencilBits_,
                    .cutoff = cutoff_,
                    .scissor = scissor};
    if (shading_ == Shading::NightVision) SetNightVision(state, *material_);
    bool opaque = shading_ == Shading::Normal && (!texture || opaqueTexels || texture->GpuSide().opaque);
    const size_t first = vertices_.size();
    for (const Vertex& vertex : triangles) {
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
    if (!batches_.empty() && JoinsLast(state, opaqueTexels)) {
        batches_.back().count += count;
    } else {
        batches_.push_back({state, static_cast<int>(first), count, opaqueTexels});
    }
}

bool DrawList::Sink::JoinsLast(DrawState& state, bool opaqueInside) {
    Batch& last = batches_.back();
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
    last.state.blend = Blend::Normal;
    state = blended;
    return true;
}

void DrawList::Sink::PushClip(Rect world) {
    const PixelBox outer = clips_.empty() ? cameraScissor_ : clips_.back();
    clips_.push_back(Intersect(outer, ToPixels(world)));
}

void DrawList::Sink::PopClip() {
    if (!clips_.empty()) clips_.pop_back();
}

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
    const int left = RoundToInt(low.x);
    const int bottom = RoundToInt(low.y);
    return {left, bottom, std::max(0, RoundToInt(high.x) - left), std::max(0, RoundToInt(high.y) - bottom)};
}

void DrawList::Sink::Flush() {
    if (batches_.empty()) return;
    const Gpu::Programs& programs = Gpu::Shaders();
    for (const Gpu::Programs::Sprite& sprite : programs.sprites) {
        glUseProgram(sprite.program);
        glUniformMatrix4fv(sprite.viewProjection, 1, GL_FALSE, &viewProjection_[0][0]);
    }
    glBindVertexArray(programs.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, programs.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(GpuVertex)), vertices_.data(),
                 GL_STREAM_DRAW);
    glActiveTexture(GL_TEXTURE0);
    glEnable(GL_SCISSOR_TEST);
    const DrawState* last = nullptr;
    for (const Batch& batch : batches_) {
        Apply(batch.state, last);
        last = &batch.state;
        glDrawArrays(GL_TRIANGLES, batch.first, batch.count);
        DrawCounters::CountDrawCall();
    }
    ApplyStencil(StencilUse::Off, 0);
    batches_.clear();
    vertices_.clear();
}

void DrawCounters::CountDrawCall() { ++*drawCalls; }

int64_t DrawCounters::DrawCalls() { return *drawCalls; }

} // namespace Engine
