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
    return state.shading == Shading::Grayscale ? Gpu::Programs::Grayscale : Gpu::Programs::Plain;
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
    const Vertex triangles[] = {corners[0], corners[1], corners[2], corners[0], corners[2], corners[3]};
    sink_.Add(texture.Get(), triangles);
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
    bool opaque = shading_ == Shading::Normal && (!texture || texture->GpuSide().opaque);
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
    if (!batches_.empty() && batches_.back().state == state) {
        batches_.back().count += count;
    } else {
        batches_.push_back({state, static_cast<int>(first), count});
    }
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
