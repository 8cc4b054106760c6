#pragma once

// The picture module's own: what the card is asked to draw, kept as steps, so that a frame can be compared with the
// last one and drawn again only where it differs.

#include "Engine/Graphics/Gpu.h"
#include "Engine/Graphics/Material.h"

#include <span>
#include <vector>

namespace Engine {

/// How shapes are laid over what lies below.
enum class Blend : uint8_t { Opaque, Normal, Additive };
/// What the stencil does: masks write it, and renderers that interact with masks test it.
enum class StencilUse : uint8_t { Off, Write, Inside, Outside };

struct PixelBox {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const PixelBox&) const = default;

    bool IsEmpty() const { return width <= 0 || height <= 0; }
    int64_t Area() const { return IsEmpty() ? 0 : int64_t{width} * height; }
    PixelBox Meet(PixelBox other) const;
    /// The smallest box that holds both; an empty one adds nothing.
    PixelBox Join(PixelBox other) const;
    bool Overlaps(PixelBox other) const { return !Meet(other).IsEmpty(); }
};

/// What one draw call shares.
struct DrawState {
    GLuint texture = 0;
    Shading shading = Shading::Normal;
    float amount = 1;
    /// The night-vision settings; see Shading::NightVision.
    GLuint hole = 0;
    Vec4 mainUv{0, 0, 1, 1};
    Vec4 mainBounds{0, 0, 1, 1};
    Vec4 holeBounds{0};
    Blend blend = Blend::Normal;
    StencilUse stencil = StencilUse::Off;
    /// The stencil bits written, or the masks' bits that a renderer is tested against.
    uint8_t stencilBits = 1;
    float cutoff = -1;
    PixelBox scissor;
    bool operator==(const DrawState&) const = default;
};

/// A corner as the card reads it: premultiplied colour.
struct GpuVertex {
    float x, y, u, v;
    uint8_t color[4];
};

/// What the filters on a camera's object do together.
struct FilterSettings {
    bool any = false;
    float brightness = 1;
    float offset = 0;
    float blur = 0;
    bool operator==(const FilterSettings&) const = default;
};

/// Where a step draws: into the picture it is for (the screen's, or a camera's target), or into the scratch target
/// that a filtered camera draws into before its filters pass the result on.
enum class Surface : uint8_t { Picture, Scratch };

/// One thing that the card is asked to do, with everything that its pixels depend on: two equal steps, run on equal
/// pixels, leave equal pixels. A texture is named by what it holds (Texture::Gpu::content), not only by its name.
struct Step {
    enum class Kind : uint8_t {
        /// Fills `area` with a colour, or clears the stencil there, or both.
        Clear,
        /// Copies `area` of the picture into the scratch target, for a filtered camera that draws over what lies below.
        CopyBelow,
        /// Triangles first to first + count of the recording's vertices.
        Draw,
        /// Passes the scratch target to `area` of the picture through `filters`.
        Filter,
    };
    Kind kind = Kind::Draw;
    Surface surface = Surface::Picture;
    /// Where a clear, copy or filter acts; a draw's scissor is in its state.
    PixelBox area;
    Vec4 clearColor{0};
    bool clearsColor = false;
    bool clearsStencil = false;
    DrawState state;
    uint64_t textureContent = 0;
    uint64_t holeContent = 0;
    PixelBox viewport;
    Mat4 viewProjection{1};
    FilterSettings filters;
    int first = 0;
    int count = 0;
    /// Whether a copy of the picture made before this step can stand in for every step before it: no filtered camera
    /// is half drawn in the scratch target, and no mask's stencil is still to be read.
    bool cutBefore = true;
    /// The pixels that it may change, its corners' box within its scissor for a draw, and one pixel more around.
    PixelBox bounds;
};

/// Steps and the corners of their triangles: one frame of the screen, or one picture of a camera with a target.
struct Recording {
    std::vector<Step> steps;
    std::vector<GpuVertex> vertices;

    void Clear() {
        steps.clear();
        vertices.clear();
    }
    std::span<const GpuVertex> VerticesOf(const Step& step) const;
};

/// Whether two steps, each of its own recording, draw the same.
bool SameStep(const Recording& a, const Step& x, const Recording& b, const Step& y);
/// Whether two steps differ only in where their corners lie and what colour they carry, triangle for triangle.
bool SameShape(const Step& x, const Step& y);
/// The box of the triangles in which the two steps of the same shape differ, in pixels, in either place.
PixelBox DifferingTriangles(const Recording& a, const Step& x, const Recording& b, const Step& y);

/// Gives a recorded draw step its bounds.
void MeasureDraw(const Recording& recording, Step& step);

/// What a recording is run into.
struct Surfaces {
    GLuint picture = 0;
    Vec2i size{0};
};

/// Runs steps [first, last) of the recording, changing no pixel outside `within`.
void RunSteps(const Recording& recording, size_t first, size_t last, const Surfaces& surfaces, PixelBox within);

/// Draw calls and uploads, counted for benchmarks and for tests that an idle screen costs nothing.
namespace DrawCounters {
void CountDrawCall();
int64_t DrawCalls();
} // namespace DrawCounters

} // namespace Engine
