#pragma once

// The picture module's own: the graphics context and what lives on the card. Included by its .cpp files only.

#include "Engine/Graphics/Texture.h"

#include <epoxy/gl.h>

#include <array>
#include <optional>
#include <utility>

namespace Engine {

/// A texture's side on the graphics card. Made on first draw, and again if the context is new.
struct Texture::Gpu {
    GLuint texture = 0;
    /// With a stencil buffer, once the texture is a camera's target.
    GLuint framebuffer = 0;
    GLuint stencil = 0;
    uint64_t context = 0;
    uint64_t uploadedVersion = 0;
    Vec2i size{0};
    bool smooth = true;
    /// All texels are opaque, so it may be drawn without blending.
    bool opaque = false;
    /// Where, in texture coordinates, a filtered sample reads opaque texels only: a picture with a soft rim draws
    /// its inside without blending. Empty when there is no such part worth it.
    Rect opaqueUv;
    /// A camera drew into it after the texels in memory were made.
    bool rendered = false;
    /// What it holds now: a number given afresh with each upload and each drawing into it, and never to another
    /// texture, so that steps that read the same number read the same texels.
    uint64_t content = 0;
};

/// What the picture module reads and writes of a texture beyond its public face.
struct TextureAccess {
    static uint64_t Version(const Texture& texture) { return texture.version_; }
    static void Ensure(const Texture& texture) { texture.Ensure(); }
    static void Sent(const Texture& texture) { texture.Sent(); }
    static const std::vector<uint8_t>& Texels(const Texture& texture) { return texture.pixels_.texels; }
    static std::vector<uint8_t>& MutableTexels(const Texture& texture) { return texture.pixels_.texels; }
    static Vec2i Size(const Texture& texture) { return texture.pixels_.size; }
    /// The rows to send when the card holds `base` and only they changed since: first and count, or none.
    static std::optional<std::pair<int, int>> ChangedRows(const Texture& texture, uint64_t base) {
        if (texture.rowsCount_ <= 0 || texture.rowsBase_ != base) return std::nullopt;
        return std::pair{texture.rowsFirst_, texture.rowsCount_};
    }
    /// The card holds the picture as it is now.
    static void Uploaded(const Texture& texture) { texture.rowsCount_ = 0; }
};

namespace Gpu {

/// Whether there is a context to draw with.
bool IsActive();
/// Changes with each new context, so that names from an old one are not used.
uint64_t ContextId();

void Open();
void Close();

/// The texture's name, sent to the card first if its texels changed. A white texel for none.
GLuint Prepare(const Texture* texture);
/// The white texel that stands for no texture: shapes drawn with it are plain colour.
GLuint White();
uint64_t WhiteContent();
/// A number for a texture's new contents; see Texture::Gpu::content.
uint64_t NewContent();
/// The framebuffer that draws into the texture, made at its size.
GLuint TargetOf(Texture& texture);
/// Brings texels that a camera drew back into memory.
void ReadBack(const Texture& texture);
void Release(Texture::Gpu& gpu);

/// Straight RGBA8 rows from the bottom, of the bound framebuffer.
std::vector<uint8_t> ReadPixels(Rect area);

/// A texture with a framebuffer, for filters: two are kept per size.
struct Scratch {
    GLuint texture = 0;
    GLuint framebuffer = 0;
    GLuint stencil = 0;
};
Scratch ScratchTarget(Vec2i size, int index);
/// A texture of that size with a framebuffer of its own, and a stencil buffer if asked for.
Scratch NewTarget(Vec2i size, bool stencil);
void DeleteTarget(Scratch& target);

/// How many times texels went to the card since the start of the run.
int64_t UploadCount();

} // namespace Gpu
} // namespace Engine

namespace Engine::Gpu {

/// The shader programs, and where their settings go.
struct Programs {
    /// Shapes are drawn by one of these; each does only what its shapes need, as every operation costs per pixel.
    enum Variant { Plain, Solid, Grayscale, Mask, NightVision, kVariantCount };
    struct Sprite {
        GLuint program = 0;
        GLint viewProjection = -1;
        GLint amount = -1;
        GLint cutoff = -1;
        GLint mainUv = -1;
        GLint mainBounds = -1;
        GLint holeBounds = -1;
    };
    /// The texture unit of a night-vision hole.
    static constexpr int kHoleUnit = 1;
    std::array<Sprite, kVariantCount> sprites;

    GLuint filter = 0;
    GLint filterBrightness = -1;
    GLint filterOffset = -1;
    GLint filterStep = -1;
    GLint filterSource = -1;
    GLint filterInside = -1;

    /// Filters make their corners in the shader, and read no attributes.
    GLuint filterArray = 0;
    GLuint vertexArray = 0;
    GLuint vertexBuffer = 0;
};
/// Made the first time they are asked for in a context.
const Programs& Shaders();

} // namespace Engine::Gpu
