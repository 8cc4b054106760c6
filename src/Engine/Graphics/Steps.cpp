/*
 * Runs recorded steps on the card and finds where two recordings differ. RunSteps uploads a
 * recording's vertices, then passes over its steps in order, skipping those whose bounds miss the
 * asked region; RunState remembers what is set so that a draw sends only changes. Code that alters
 * GL state behind it must reset the matching fields. MeasureDraw supplies the bounds of draws, and
 * SameStep, SameShape and DifferingTriangles compare steps by state and by raw vertices.
 */
#include "Engine/Graphics/Steps.h"

#include "Engine/Core/Math.h"
#include "Engine/Core/RunStatic.h"

#include <cstring>

namespace Engine {
namespace {

RunStatic<int64_t> drawCalls;

// Colours arrive premultiplied, so the source factor is one in both modes. White at half alpha is
// stored as 0.5; over 0.2 it gives 0.5 + 0.5 * 0.2 = 0.6 in normal blending and 0.7 in additive.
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
    // Off also reopens the colour and stencil write masks. Clears obey those masks, so one left
    // shut by a mask or a tested draw would stop a later clear.
    if (stencil == StencilUse::Off) {
        glDisable(GL_STENCIL_TEST);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glStencilMask(0xff);
        return;
    }
    glEnable(GL_STENCIL_TEST);
    const bool writes = stencil == StencilUse::Write;
    // A mask leaves no colour, only stencil. Its write mask is its own bits, so the bits of other
    // masks on the same pixel survive.
    glColorMask(!writes, !writes, !writes, !writes);
    glStencilMask(writes ? bits : 0);
    glStencilOp(GL_KEEP, GL_KEEP, writes ? GL_REPLACE : GL_KEEP);
    if (writes) {
        glStencilFunc(GL_ALWAYS, bits, bits);
    } else {
        // The test compares 0 with the stored value cut down to the bits. With bits 6 and a stored
        // 4 the result is 4, so Inside passes and Outside fails. With no bits at all, Inside
        // passes nowhere and Outside everywhere.
        glStencilFunc(stencil == StencilUse::Inside ? GL_NOTEQUAL : GL_EQUAL, 0, bits);
    }
}

// The order matters: a mask that is being written uses the mask program whatever its shading says.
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
    // A null `last` means that nothing is known about the card, so everything is sent. It also
    // makes this false, which keeps the uniform checks below from reading through the null
    // pointer.
    const bool sameProgram = last && VariantOf(*last) == VariantOf(state);
    if (!sameProgram) glUseProgram(program.program);
    if (!last || last->texture != state.texture) glBindTexture(GL_TEXTURE_2D, state.texture);
    // Uniforms belong to a program, so after a switch the values sent for the previous program say
    // nothing about this one and must be sent again.
    if (!sameProgram || last->amount != state.amount) glUniform1f(program.amount, state.amount);
    if (!sameProgram || last->cutoff != state.cutoff) glUniform1f(program.cutoff, state.cutoff);
    // Sent at every night-vision draw, without comparison. Texture unit 0 is made active again at
    // the end because the binding above relies on it.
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

// Draws one triangle with the program, vertex array, viewport and scissor that ApplyFilters has
// set. The source must not be the texture behind `into`: GL leaves reading from the target being
// drawn undefined.
void FilterPass(GLuint into, GLuint source, Vec2 step, float brightness, float offset) {
    const Gpu::Programs& programs = Gpu::Shaders();
    glBindFramebuffer(GL_FRAMEBUFFER, into);
    glBindTexture(GL_TEXTURE_2D, source);
    glUniform2f(programs.filterStep, step.x, step.y);
    glUniform1f(programs.filterBrightness, brightness);
    glUniform1f(programs.filterOffset, offset);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

/// Passes the camera's picture from the first scratch target to its own, through the filters, changing only the
/// pixels in `box` of its rectangle.
void ApplyFilters(const FilterSettings& filters, GLuint framebuffer, Vec2i size, PixelBox visible, PixelBox box) {
    const Gpu::Programs& programs = Gpu::Shaders();
    const Gpu::Scratch first = Gpu::ScratchTarget(size, 0);
    glUseProgram(programs.filter);
    glUniform1i(programs.filterSource, 0);
    const Vec2 texels(size);
    // The limits are the centres of the outermost visible texels. For a visible width of 100 from
    // 0 in a picture 200 wide, they are 0.5 / 200 = 0.0025 and 99.5 / 200 = 0.4975.
    glUniform4f(programs.filterInside, (static_cast<float>(visible.x) + 0.5f) / texels.x,
                (static_cast<float>(visible.y) + 0.5f) / texels.y,
                (static_cast<float>(visible.x + visible.width) - 0.5f) / texels.x,
                (static_cast<float>(visible.y + visible.height) - 0.5f) / texels.y);
    glBindVertexArray(programs.filterArray);
    glActiveTexture(GL_TEXTURE0);
    // These calls bypass RunState, which is why RunSteps makes it forget after a filter step.
    // Without blending, the result replaces what was there.
    glDisable(GL_BLEND);
    glDisable(GL_STENCIL_TEST);
    glViewport(0, 0, size.x, size.y);
    glScissor(box.x, box.y, box.width, box.height);
    // A radius of 8 on a picture 1440 high gives 8 * 1440 / 720 / 4 = 4 pixels between taps.
    if (filters.blur > 0) {
        // Four taps each way, spread over the radius, which is given for a 720-pixel-high screen.
        const float spacing = filters.blur * static_cast<float>(size.y) / 720.0f / 4.0f;
        const Gpu::Scratch second = Gpu::ScratchTarget(size, 1);
        // Blurs across into the second target, then up and down back into the first, so the last
        // pass reads the first target whether or not there was a blur. Brightness 1 and offset 0
        // leave those settings to the last pass, to be applied once.
        FilterPass(second.framebuffer, first.texture, {spacing / static_cast<float>(size.x), 0}, 1, 0);
        FilterPass(first.framebuffer, second.texture, {0, spacing / static_cast<float>(size.y)}, 1, 0);
    }
    FilterPass(framebuffer, first.texture, {0, 0}, filters.brightness, filters.offset);
}

/// The pixel box that holds the points, one pixel wider all round than they reach; the whole scissor when a point
/// lies behind the view, where the projection cannot place it.
PixelBox BoxOf(const Step& step, std::span<const GpuVertex> corners) {
    const PixelBox scissor = step.state.scissor;
    if (corners.empty()) return {};
    Vec2 low(std::numeric_limits<float>::max());
    Vec2 high(std::numeric_limits<float>::lowest());
    const Vec2 origin(static_cast<float>(step.viewport.x), static_cast<float>(step.viewport.y));
    const Vec2 size(static_cast<float>(step.viewport.width), static_cast<float>(step.viewport.height));
    for (const GpuVertex& corner : corners) {
        const Vec4 clip = step.viewProjection * Vec4(corner.x, corner.y, 0, 1);
        // Written as a negation so that a w that is not a number also falls back to the scissor.
        if (!(clip.w > 0)) return scissor;
        // Maps -1 to 1 onto the viewport: a middle point, 0, in a viewport from 100 with width 200
        // lands on pixel 200.
        const Vec2 pixel = origin + (Vec2(clip) / clip.w + 1.0f) / 2.0f * size;
        low = glm::min(low, pixel);
        high = glm::max(high, pixel);
    }
    // Infinite or undefined values must not reach the casts to int below, which have no defined
    // result for them.
    if (!std::isfinite(low.x) || !std::isfinite(low.y) || !std::isfinite(high.x) || !std::isfinite(high.y))
        return scissor;
    // Clamping to just outside the scissor keeps far-off corners within what an int can hold,
    // while a shape wholly outside still meets the scissor in nothing. The inner maximum keeps the
    // upper limit above the lower one if the scissor's size is negative.
    const Vec2 limit(std::max(scissor.x + scissor.width, scissor.x) + 1.0f,
                     std::max(scissor.y + scissor.height, scissor.y) + 1.0f);
    // Points from 10.2 to 19.5 give 10 - 1 = 9 and 20 + 1 = 21, a box 12 pixels wide.
    low = glm::clamp(glm::floor(low) - 1.0f, Vec2(scissor.x, scissor.y) - 1.0f, limit);
    high = glm::clamp(glm::ceil(high) + 1.0f, Vec2(scissor.x, scissor.y) - 1.0f, limit);
    const PixelBox box{static_cast<int>(low.x), static_cast<int>(low.y), static_cast<int>(high.x - low.x),
                       static_cast<int>(high.y - low.y)};
    return box.Meet(scissor);
}

// Compares bytes, which works because four floats and four colour bytes leave no padding. Zero and
// negative zero count as different, which costs at most a needless redraw. Empty spans skip
// memcmp, since their pointers may be null.
bool SameCorners(std::span<const GpuVertex> a, std::span<const GpuVertex> b) {
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size_bytes()) == 0);
}

// Scratch slot 0 is also the one that ApplyFilters reads, so draws to the scratch surface end up
// in the filter.
GLuint FramebufferOf(Surface surface, const Surfaces& surfaces) {
    return surface == Surface::Picture ? surfaces.picture : Gpu::ScratchTarget(surfaces.size, 0).framebuffer;
}

/// What a run has set on the card, so that a step sets only what differs.
struct RunState {
    // An empty value means unknown, so the next step that needs the setting sends it.
    std::optional<GLuint> framebuffer;
    std::optional<PixelBox> viewport;
    std::optional<Mat4> viewProjection;
    std::optional<DrawState> last;
    bool vertexArray = false;

    void Bind(GLuint into) {
        if (framebuffer == into) return;
        glBindFramebuffer(GL_FRAMEBUFFER, into);
        framebuffer = into;
    }
    /// After a step that changes what the others keep track of.
    void Forget() {
        // The view projection is kept: it lives in the uniforms of the sprite programs, which the
        // filter passes do not touch.
        framebuffer.reset();
        viewport.reset();
        last.reset();
        vertexArray = false;
    }
};

void RunClear(const Step& step, const Surfaces& surfaces, PixelBox box, RunState& run) {
    run.Bind(FramebufferOf(step.surface, surfaces));
    // Must come before the clear, since the last draw may have shut the colour or stencil writes.
    // It changes state that `last` describes, so `last` is dropped as well.
    ApplyStencil(StencilUse::Off, 0);
    run.last.reset();
    // The scissor is what confines glClear to the box.
    glScissor(box.x, box.y, box.width, box.height);
    GLbitfield bits = step.clearsStencil ? GL_STENCIL_BUFFER_BIT : 0;
    if (step.clearsColor) {
        glClearColor(step.clearColor.r, step.clearColor.g, step.clearColor.b, step.clearColor.a);
        bits |= GL_COLOR_BUFFER_BIT;
    }
    glClearStencil(0);
    if (bits != 0) glClear(bits);
}

void RunCopyBelow(const Surfaces& surfaces, PixelBox box, RunState& run) {
    const GLuint scratch = FramebufferOf(Surface::Scratch, surfaces);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, surfaces.picture);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, scratch);
    // The scissor limits a blit too, so a narrower one left by an earlier draw would cut the copy
    // short.
    glScissor(box.x, box.y, box.width, box.height);
    glBlitFramebuffer(box.x, box.y, box.x + box.width, box.y + box.height, box.x, box.y, box.x + box.width,
                      box.y + box.height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    // The blit split the read and draw bindings. Both now point at the scratch target, and this is
    // recorded so that the next Bind compares with the truth.
    glBindFramebuffer(GL_FRAMEBUFFER, scratch);
    run.framebuffer = scratch;
    run.last.reset();
}

void RunDraw(const Step& step, const Surfaces& surfaces, PixelBox within, RunState& run) {
    const Gpu::Programs& programs = Gpu::Shaders();
    run.Bind(FramebufferOf(step.surface, surfaces));
    if (run.viewport != step.viewport) {
        glViewport(step.viewport.x, step.viewport.y, step.viewport.width, step.viewport.height);
        run.viewport = step.viewport;
    }
    if (run.viewProjection != step.viewProjection) {
        // Each program holds its own copy of the matrix, so all of them are updated at once. The
        // loop leaves its last program in use, so `last` is dropped to make Apply choose the
        // program again.
        for (const Gpu::Programs::Sprite& sprite : programs.sprites) {
            glUseProgram(sprite.program);
            glUniformMatrix4fv(sprite.viewProjection, 1, GL_FALSE, &step.viewProjection[0][0]);
        }
        run.viewProjection = step.viewProjection;
        run.last.reset();
    }
    if (!run.vertexArray) {
        glBindVertexArray(programs.vertexArray);
        glActiveTexture(GL_TEXTURE0);
        run.vertexArray = true;
    }
    DrawState state = step.state;
    // Narrowed in a copy: the recorded step keeps its full scissor for later comparison, and no
    // pixel outside the region changes.
    state.scissor = state.scissor.Meet(within);
    Apply(state, run.last ? &*run.last : nullptr);
    run.last = state;
    glDrawArrays(GL_TRIANGLES, step.first, step.count);
    DrawCounters::CountDrawCall();
}

} // namespace

PixelBox PixelBox::Meet(PixelBox other) const {
    // Boxes from 0 to 10 and from 20 to 30 give left 20 and right 10; the width is held at 0
    // rather than -10, so the result counts as empty.
    const int left = std::max(x, other.x);
    const int bottom = std::max(y, other.y);
    const int right = std::min(x + width, other.x + other.width);
    const int top = std::min(y + height, other.y + other.height);
    return {left, bottom, std::max(0, right - left), std::max(0, top - bottom)};
}

PixelBox PixelBox::Join(PixelBox other) const {
    // Empty boxes are sorted out first, because their corner would otherwise stretch the result,
    // as a default box at (0, 0) would.
    if (other.IsEmpty()) return *this;
    if (IsEmpty()) return other;
    const int left = std::min(x, other.x);
    const int bottom = std::min(y, other.y);
    const int right = std::max(x + width, other.x + other.width);
    const int top = std::max(y + height, other.y + other.height);
    return {left, bottom, right - left, top - bottom};
}

// Steps other than draws have no corners, so comparing two of them rests on SameShape alone. A
// draw's range must lie within the recording's vertices.
std::span<const GpuVertex> Recording::VerticesOf(const Step& step) const {
    if (step.kind != Step::Kind::Draw) return {};
    return std::span(vertices).subspan(static_cast<size_t>(step.first), static_cast<size_t>(step.count));
}

// Leaves out `first` and `bounds`: equal triangles may sit elsewhere in the other recording, and
// bounds follow from the corners. Textures are compared by content number as well as by name, so
// new texels under an old name count as a change.
bool SameShape(const Step& x, const Step& y) {
    return x.kind == y.kind && x.surface == y.surface && x.area == y.area && x.clearColor == y.clearColor &&
           x.clearsColor == y.clearsColor && x.clearsStencil == y.clearsStencil && x.state == y.state &&
           x.textureContent == y.textureContent && x.holeContent == y.holeContent && x.viewport == y.viewport &&
           x.viewProjection == y.viewProjection && x.filters == y.filters && x.count == y.count &&
           x.cutBefore == y.cutBefore;
}

bool SameStep(const Recording& a, const Step& x, const Recording& b, const Step& y) {
    return SameShape(x, y) && SameCorners(a.VerticesOf(x), b.VerticesOf(y));
}

// Joins the old and the new place of each changed triangle, since the old pixels must be redrawn
// too. One that moves from x 10 to 20 over to 30 to 40 yields a box over 10 to 40 with its margin,
// cut to the scissors.
PixelBox DifferingTriangles(const Recording& a, const Step& x, const Recording& b, const Step& y) {
    const std::span<const GpuVertex> before = a.VerticesOf(x);
    const std::span<const GpuVertex> after = b.VerticesOf(y);
    PixelBox box;
    for (size_t corner = 0; corner + 3 <= before.size() && corner + 3 <= after.size(); corner += 3) {
        const std::span<const GpuVertex> old = before.subspan(corner, 3);
        const std::span<const GpuVertex> now = after.subspan(corner, 3);
        if (SameCorners(old, now)) continue;
        box = box.Join(BoxOf(x, old)).Join(BoxOf(y, now));
    }
    return box;
}

// Needed before RunSteps: a draw's default bounds are empty, and RunSteps passes over a step with
// empty bounds.
void MeasureDraw(const Recording& recording, Step& step) { step.bounds = BoxOf(step, recording.VerticesOf(step)); }

void RunSteps(const Recording& recording, size_t first, size_t last, const Surfaces& surfaces, PixelBox within) {
    within = within.Meet({0, 0, surfaces.size.x, surfaces.size.y});
    if (within.IsEmpty() || first >= last) return;
    const Gpu::Programs& programs = Gpu::Shaders();
    glBindVertexArray(programs.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, programs.vertexBuffer);
    // All vertices are uploaded even for a part of the steps, since each draw's `first` counts
    // from the start of the recording.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(recording.vertices.size() * sizeof(GpuVertex)),
                 recording.vertices.data(), GL_STREAM_DRAW);
    glEnable(GL_SCISSOR_TEST);
    // Starts with everything unknown, so that nothing depends on what ran on the card before.
    RunState run;
    for (size_t index = first; index < last; ++index) {
        const Step& step = recording.steps[index];
        const PixelBox box = step.bounds.Meet(within);
        if (box.IsEmpty()) continue;
        switch (step.kind) {
        case Step::Kind::Clear: RunClear(step, surfaces, box, run); break;
        case Step::Kind::CopyBelow: RunCopyBelow(surfaces, box, run); break;
        // A draw gets the region rather than the box, because it meets the region with its own
        // scissor.
        case Step::Kind::Draw: RunDraw(step, surfaces, within, run); break;
        case Step::Kind::Filter:
            // Passes the step's whole area as the visible part even when the box is smaller, so
            // the sampling limits are the same in a partial redraw as in a full one.
            ApplyFilters(step.filters, surfaces.picture, surfaces.size, step.area, box);
            run.Forget();
            break;
        }
    }
    // Leaves colour and stencil writes open and the picture bound for whatever draws next. The
    // scissor test stays on.
    ApplyStencil(StencilUse::Off, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, surfaces.picture);
}

// RunDraw calls this once per draw step; the clears, copies and filter passes above do not add to
// it.
void DrawCounters::CountDrawCall() { ++*drawCalls; }

int64_t DrawCounters::DrawCalls() { return *drawCalls; }

} // namespace Engine
