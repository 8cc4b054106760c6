#pragma once

// The picture module's own: turns the shapes of renderers into as few draw calls as their order allows.

#include "Engine/Graphics/DrawList.h"
#include "Engine/Graphics/Steps.h"

#include <optional>
#include <vector>

namespace Engine {

struct DrawList::Sink {
    struct Batch {
        DrawState state;
        uint64_t textureContent = 0;
        uint64_t holeContent = 0;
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
    /// Adds what was added to the recording as its draw steps, each drawing into `surface` through `viewport`, and
    /// empties the lists.
    void Record(Recording& into, Surface surface, PixelBox viewport);
    bool IsEmpty() const { return batches_.empty(); }

private:
    PixelBox ToPixels(Rect world) const;
    /// With `opaqueTexels`, the shapes read only opaque texels of the texture.
    void AddShapes(const Texture* texture, std::span<const Vertex> triangles, bool opaqueTexels);
    /// The quad cut where its texture's opaque inside begins and ends; false when it is not worth cutting.
    bool AddSplitQuad(const Texture* texture, const std::array<Vertex, 4>& corners);
    /// Whether shapes of this state may go into the last call, which is then made to blend if either does.
    bool JoinsLast(DrawState& state, uint64_t content, bool opaqueInside);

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

} // namespace Engine
