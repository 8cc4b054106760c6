#pragma once

// The picture module's own: turns the shapes of renderers into as few draw calls as their order allows.

#include "Engine/Graphics/DrawList.h"
#include "Engine/Graphics/Gpu.h"
#include "Engine/Graphics/Material.h"

#include <optional>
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

struct DrawList::Sink {
    struct GpuVertex {
        float x, y, u, v;
        uint8_t color[4];
    };
    struct Batch {
        DrawState state;
        int first = 0;
        int count = 0;
        /// The unblended inside of a picture with a soft rim, kept out of its neighbours' calls.
        bool opaqueInside = false;
    };

    /// Starts a pass of one camera, or of the overlay.
    void Begin(const Mat4& viewProjection, Rect viewport, PixelBox scissor);
    /// Settings for the shapes of the next renderer.
    void SetRenderer(Rgba tint, const Material* material, StencilUse stencil, float cutoff = -1,
                     uint8_t stencilBits = 1);
    void Add(const Texture* texture, std::span<const Vertex> triangles);
    /// Corners counter-clockwise from the lower left. A picture with an opaque inside draws that inside unblended.
    void AddQuad(const Texture* texture, const std::array<Vertex, 4>& corners);
    void PushClip(Rect world);
    void PopClip();
    /// Draws what was added into the bound framebuffer, and empties the lists.
    void Flush();
    bool IsEmpty() const { return batches_.empty(); }

private:
    PixelBox ToPixels(Rect world) const;
    /// With `opaqueTexels`, the shapes read only opaque texels of the texture.
    void AddShapes(const Texture* texture, std::span<const Vertex> triangles, bool opaqueTexels);
    /// The quad cut where its texture's opaque inside begins and ends; false when it is not worth cutting.
    bool AddSplitQuad(const Texture* texture, const std::array<Vertex, 4>& corners);
    /// Whether shapes of this state may go into the last call, which is then made to blend if either does.
    bool JoinsLast(DrawState& state, bool opaqueInside);

    Mat4 viewProjection_{1};
    Rect viewport_;
    PixelBox cameraScissor_;
    Rgba tint_;
    Shading shading_ = Shading::Normal;
    float amount_ = 1;
    const Material* material_ = nullptr;
    StencilUse stencil_ = StencilUse::Off;
    uint8_t stencilBits_ = 1;
    float cutoff_ = -1;
    std::vector<PixelBox> clips_;
    std::vector<GpuVertex> vertices_;
    std::vector<Batch> batches_;
    std::vector<Vertex> splitPieces_;
};

/// A texture that was given but has been destroyed since: what it would have drawn is left out.
bool IsGone(const Ref<Texture>& texture);

/// Draw calls and uploads, counted for benchmarks and for tests that an idle screen costs nothing.
namespace DrawCounters {
void CountDrawCall();
int64_t DrawCalls();
} // namespace DrawCounters

} // namespace Engine
