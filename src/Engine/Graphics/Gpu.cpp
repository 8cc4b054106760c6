/*
 * Keeps the graphics card's side of the picture module: shader programs, textures, framebuffers
 * and the white texel that stands for no texture. Open starts a context under a new number, and
 * Close deletes what the module itself made in it. Prepare is the way a texture reaches the card:
 * it drops records of an older context, uploads when the texels have changed, and returns the name
 * to bind. Each upload premultiplies the texels in a shared staging buffer and takes a new content
 * number, by which the batcher tells apart pictures under one name.
 */
#include "Engine/Graphics/Gpu.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/RunStatic.h"
#include "Engine/Graphics/PictureCodec.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <map>
#include <span>
#include <stdexcept>

namespace Engine::Gpu {
namespace {

// Shapes are flat and drawn in order, so their depth is set to 0, the middle of the clip range:
// the near and far planes do not cut them.
constexpr const char* kSpriteVertex = R"(#version 300 es
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform mat4 viewProjection;
out vec2 texelUv;
out vec4 tint;
void main() {
    gl_Position = viewProjection * vec4(position, 0.0, 1.0);
    gl_Position.z = 0.0;
    texelUv = uv;
    tint = color;
}
)";

// Texels and tints are premultiplied. A mask leaves out what is clearer than its cutoff.
constexpr const char* kSpriteFragment = R"(
precision mediump float;
uniform sampler2D image;
uniform float amount;
uniform float cutoff;
uniform sampler2D hole;
uniform vec4 mainUv;
uniform vec4 mainBounds;
uniform vec4 holeBounds;
in vec2 texelUv;
in vec4 tint;
out vec4 fragment;
void main() {
#ifdef SOLID
    vec4 color = tint;
#else
    vec4 color = texture(image, texelUv) * tint;
#endif
#ifdef GRAYSCALE
    color.rgb = mix(color.rgb, vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114))), amount);
#endif
#ifdef NIGHT_VISION
    vec2 place = mainBounds.xy + (texelUv - mainUv.xy) / (mainUv.zw - mainUv.xy) * mainBounds.zw;
    vec2 holeUv = (place - holeBounds.xy) / holeBounds.zw;
    bool inHole = holeBounds.z > 0.0 && holeBounds.w > 0.0 && all(greaterThanEqual(holeUv, vec2(0.0))) &&
                  all(lessThanEqual(holeUv, vec2(1.0)));
    float clear = inHole ? texture(hole, holeUv).a : 0.0;
    vec3 night = dot(color.rgb, vec3(0.299, 0.587, 0.114)) * vec3(0.3, 1.0, 0.3);
    color.rgb = mix(night, color.rgb, clear);
#endif
#ifdef MASK
    if (color.a <= cutoff) discard;
#endif
    fragment = color;
}
)";

// Indexed by the variant number in MakePrograms, so the order has to match that of
// Programs::sprites. The version line stands here because it must come before the defines, which
// in turn must come before the shared source.
constexpr const char* kVariantHeaders[] = {
    "#version 300 es\n",
    "#version 300 es\n#define SOLID\n",
    "#version 300 es\n#define GRAYSCALE\n",
    "#version 300 es\n#define MASK\n",
    "#version 300 es\n#define NIGHT_VISION\n",
};

// One triangle that covers the whole target; uv follows.
constexpr const char* kFilterVertex = R"(#version 300 es
out vec2 texelUv;
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    texelUv = corner;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

// A step of zero copies with brightness and offset; otherwise a nine-tap blur along the step, which reads only
// inside the camera's rectangle (the centres of its edge texels), as the edge of the picture reads at the screen's.
constexpr const char* kFilterFragment = R"(#version 300 es
precision mediump float;
uniform sampler2D source;
uniform float brightness;
uniform float offset;
uniform vec2 blurStep;
uniform vec4 inside;
in vec2 texelUv;
out vec4 fragment;
vec4 Tap(vec2 uv) { return texture(source, clamp(uv, inside.xy, inside.zw)); }
void main() {
    vec4 color;
    if (blurStep == vec2(0.0)) {
        color = texture(source, texelUv);
    } else {
        const float weights[5] = float[5](0.227027, 0.1945946, 0.1216216, 0.054054, 0.016216);
        color = texture(source, texelUv) * weights[0];
        for (int i = 1; i < 5; ++i) {
            color += Tap(texelUv + blurStep * float(i)) * weights[i];
            color += Tap(texelUv - blurStep * float(i)) * weights[i];
        }
    }
    fragment = vec4(clamp(color.rgb * brightness + offset * color.a, 0.0, color.a), color.a);
}
)";

// What the module holds for the run. Close clears the GL names it deletes, while the counters go
// on.
struct State {
    uint64_t context = 0;
    // Goes on counting over Close and Open, so textures made in an earlier context are recognised
    // by their old number.
    uint64_t lastContext = 0;
    bool active = false;
    GLuint white = 0;
    uint64_t whiteContent = 0;
    // Counted up before use, so the first content is 1 and 0 is left to mean no hole.
    uint64_t lastContent = 0;
    Programs programs;
    // By size in pixels, two for each size, so that a pass can read one while it draws into the
    // other.
    std::map<std::pair<int, int>, std::array<Scratch, 2>> scratch;
    int64_t uploads = 0;
    std::vector<uint8_t> staging;
};

RunStatic<State> state;

/// Bytes of staging kept between uploads: pictures up to 1024 x 1024.
constexpr size_t kStagingKept = size_t{4} << 20;

// The header goes in as the first of two strings, which GL joins into one source. A vertex shader
// has its version line in its own source and passes an empty header.
GLuint Compile(GLenum kind, const char* source, const char* header = "") {
    const GLuint shader = glCreateShader(kind);
    const char* parts[] = {header, source};
    glShaderSource(shader, 2, parts, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        char log[1024] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        throw std::runtime_error(fmt::format("A shader of the picture module does not compile: {}", log));
    }
    return shader;
}

// The shaders are only marked for deletion while they are attached; they go when the program is
// deleted, so Close has just the programs to delete.
GLuint Link(const char* vertex, const char* fragment, const char* fragmentHeader = "") {
    const GLuint program = glCreateProgram();
    const GLuint shaders[] = {Compile(GL_VERTEX_SHADER, vertex), Compile(GL_FRAGMENT_SHADER, fragment, fragmentHeader)};
    for (const GLuint shader : shaders) glAttachShader(program, shader);
    glLinkProgram(program);
    for (const GLuint shader : shaders) glDeleteShader(shader);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) throw std::runtime_error("A shader program of the picture module does not link");
    return program;
}

/// Where an attribute starts in the bound vertex buffer, which the call takes in the place of a pointer.
const void* BufferOffset(std::uintptr_t bytes) { return std::bit_cast<const void*>(bytes); }

void MakePrograms(Programs& programs) {
    for (int variant = 0; variant < Programs::kVariantCount; ++variant) {
        Programs::Sprite& sprite = programs.sprites[variant];
        sprite.program = Link(kSpriteVertex, kSpriteFragment, kVariantHeaders[variant]);
        // A uniform that a variant does not use has the location -1, which GL ignores when it is
        // set. Drawing code can therefore set the same uniforms for every variant.
        sprite.viewProjection = glGetUniformLocation(sprite.program, "viewProjection");
        sprite.amount = glGetUniformLocation(sprite.program, "amount");
        sprite.cutoff = glGetUniformLocation(sprite.program, "cutoff");
        sprite.mainUv = glGetUniformLocation(sprite.program, "mainUv");
        sprite.mainBounds = glGetUniformLocation(sprite.program, "mainBounds");
        sprite.holeBounds = glGetUniformLocation(sprite.program, "holeBounds");
        // glUniform1i acts on the program in use, so this has to come first. The texture units
        // never change afterwards and are set just once.
        glUseProgram(sprite.program);
        glUniform1i(glGetUniformLocation(sprite.program, "image"), 0);
        glUniform1i(glGetUniformLocation(sprite.program, "hole"), Programs::kHoleUnit);
    }
    programs.filter = Link(kFilterVertex, kFilterFragment);
    programs.filterBrightness = glGetUniformLocation(programs.filter, "brightness");
    programs.filterOffset = glGetUniformLocation(programs.filter, "offset");
    programs.filterStep = glGetUniformLocation(programs.filter, "blurStep");
    programs.filterSource = glGetUniformLocation(programs.filter, "source");
    programs.filterInside = glGetUniformLocation(programs.filter, "inside");

    // Stays without attributes: the filter's vertex shader makes its corners from gl_VertexID.
    // Vertices 0, 1 and 2 land on (-1, -1), (3, -1) and (-1, 3), a triangle that covers the whole
    // target.
    glGenVertexArrays(1, &programs.filterArray);
    glGenVertexArrays(1, &programs.vertexArray);
    glGenBuffers(1, &programs.vertexBuffer);
    // The vertex array records the attribute settings below together with the buffer bound at that
    // moment, so both are bound first.
    glBindVertexArray(programs.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, programs.vertexBuffer);
    // 20 bytes a vertex: position at 0, uv at 8, colour at 16. This must match the layout of
    // GpuVertex, or the shapes come out garbled.
    constexpr GLsizei kStride = 4 * sizeof(float) + 4;
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, kStride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, kStride, BufferOffset(2 * sizeof(float)));
    glEnableVertexAttribArray(2);
    // Normalised, so that a byte of 255 reaches the shader as 1.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, kStride, BufferOffset(4 * sizeof(float)));
}

// Leaves the new texture bound to the active unit. With null texels the storage is made but its
// content is undefined, so it has to be cleared or drawn over before it is read.
GLuint NewTexture(Vec2i size, const void* texels, bool smooth) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, smooth ? GL_LINEAR : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, smooth ? GL_LINEAR : GL_NEAREST);
    // Without clamping, a smooth sample at an edge would mix in texels from the opposite side.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels);
    return texture;
}

/// A framebuffer onto the texture, with a stencil buffer for masks.
void AttachFramebuffer(GLuint texture, Vec2i size, GLuint& framebuffer, GLuint& stencil) {
    // Leaves the new framebuffer bound, so callers bind the one they want to draw into afterwards.
    glGenFramebuffers(1, &framebuffer);
    glGenRenderbuffers(1, &stencil);
    glBindRenderbuffer(GL_RENDERBUFFER, stencil);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, size.x, size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil);
}

void DeleteFramebuffer(GLuint& framebuffer, GLuint& stencil) {
    if (framebuffer) glDeleteFramebuffers(1, &framebuffer);
    if (stencil) glDeleteRenderbuffers(1, &stencil);
    // Zeroed through the references, so a second call deletes nothing.
    framebuffer = stencil = 0;
}

/// What staging learns of a picture's alpha.
struct Coverage {
    bool opaque = true;
    Rect opaqueUv;
};

/// The part of a picture inside its non-opaque rim, kept clear of the rim by the two texels a filtered sample may
/// read; empty when the rim is wider than a quarter of the picture, as splitting it would then gain little.
Rect OpaqueInside(Vec2i size, int rim) {
    // For a picture of 100 x 80 with a rim of 3, the inset is 5 and the inside is {0.05, 0.0625,
    // 0.9, 0.875}. A rim of 19 gives an inset of 21, and as 84 is more than 80 the result is
    // empty.
    const int inset = rim + 2;
    if (inset * 4 > std::min(size.x, size.y)) return {};
    const Vec2 texels(size);
    return {static_cast<float>(inset) / texels.x, static_cast<float>(inset) / texels.y,
            static_cast<float>(size.x - 2 * inset) / texels.x, static_cast<float>(size.y - 2 * inset) / texels.y};
}

/// Premultiplies the texels into the staging buffer, and finds where they are opaque. Row by row, as a large picture
/// is staged in the frame that takes it in.
Coverage Stage(std::span<const uint8_t> texels, Vec2i size, std::vector<uint8_t>& staging) {
    staging.resize(texels.size());
    bool opaque = true;
    // How far in from the nearest edge the innermost non-opaque texel lies.
    int rim = 0;
    const uint8_t* from = texels.data();
    uint8_t* to = staging.data();
    const size_t rowBytes = static_cast<size_t>(std::max(size.x, 0)) * 4;
    // Counts only whole rows that the texels really hold, so a list shorter than the size is not
    // read past its end.
    const int rows = rowBytes > 0 ? static_cast<int>(std::min<size_t>(size.y, texels.size() / rowBytes)) : 0;
    for (int y = 0; y < rows; ++y) {
        const int fromTopOrBottom = std::min(y, size.y - 1 - y);
        for (int x = 0; x < size.x; ++x, from += 4, to += 4) {
            const unsigned alpha = from[3];
            if (alpha == 255) {
                std::copy_n(from, 4, to);
                continue;
            }
            opaque = false;
            // Counted from 1: a clear texel at column 2, row 10 of a 100 x 80 picture lies 2 from
            // the nearest edge and makes the rim 3. One at column 50, row 40 makes it 40, which
            // leaves no opaque inside.
            rim = std::max(rim, std::min({x, size.x - 1 - x, fromTopOrBottom}) + 1);
            // Adding 127 rounds to the nearest value: 200 at alpha 128 gives 25727 / 255, so 100.
            for (size_t part = 0; part < 3; ++part) to[part] = static_cast<uint8_t>((from[part] * alpha + 127) / 255);
            to[3] = static_cast<uint8_t>(alpha);
        }
    }
    if (opaque) return {.opaque = true, .opaqueUv = {0, 0, 1, 1}};
    return {.opaque = false, .opaqueUv = OpaqueInside(size, rim)};
}

/// Sends only the rows that changed since the card's copy, when that is all: staged alone, and drawn blended from
/// then on, as their coverage is not worked out again (blending opaque texels gives the same pixels).
bool UploadRows(const Texture& texture, Texture::Gpu& gpu) {
    const Vec2i size = TextureAccess::Size(texture);
    const std::optional<std::pair<int, int>> rows = TextureAccess::ChangedRows(texture, gpu.uploadedVersion);
    // Writing rows in place needs a texture of the same size and filter on the card. Otherwise
    // nothing has been touched yet, and Upload sends the whole picture.
    if (!rows || !gpu.texture || gpu.size != size || gpu.smooth != texture.Smooth()) return false;
    State& s = *state;
    const auto [first, count] = *rows;
    const std::span<const uint8_t> texels(TextureAccess::Texels(texture));
    const size_t rowBytes = static_cast<size_t>(size.x) * 4;
    // Staged as a picture of its own, only `count` rows high. Its coverage is dropped, as it would
    // describe the strip and not the whole picture.
    Stage(texels.subspan(first * rowBytes, count * rowBytes), {size.x, count}, s.staging);
    glBindTexture(GL_TEXTURE_2D, gpu.texture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, size.x, count, GL_RGBA, GL_UNSIGNED_BYTE, s.staging.data());
    // The new rows may hold clear texels, so the old coverage no longer holds; keeping it would
    // draw them unblended.
    gpu.opaque = false;
    gpu.opaqueUv = {};
    gpu.uploadedVersion = TextureAccess::Version(texture);
    TextureAccess::Uploaded(texture);
    // The name stays the same, so only a new content number keeps shapes added after this out of a
    // batch with the earlier picture.
    gpu.content = NewContent();
    ++s.uploads;
    return true;
}

void Upload(const Texture& texture, Texture::Gpu& gpu) {
    if (UploadRows(texture, gpu)) return;
    State& s = *state;
    const Vec2i size = TextureAccess::Size(texture);
    static constexpr uint8_t kClear[4] = {};
    const bool empty = size.x <= 0 || size.y <= 0;
    // A picture of no size is stored as one clear texel, so Prepare still has a texture to return
    // and its shapes draw nothing visible.
    const Vec2i stored = empty ? Vec2i(1) : size;
    const void* texels = kClear;
    Coverage coverage{.opaque = false};
    if (!empty) {
        coverage = Stage(TextureAccess::Texels(texture), size, s.staging);
        texels = s.staging.data();
    }
    // Written in place where size and filter allow, which keeps the name and a framebuffer
    // attached to it.
    if (gpu.texture && gpu.size == stored && gpu.smooth == texture.Smooth()) {
        glBindTexture(GL_TEXTURE_2D, gpu.texture);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, stored.x, stored.y, GL_RGBA, GL_UNSIGNED_BYTE, texels);
    } else {
        // Deletes the framebuffer as well and resets the whole record, so the context has to be
        // entered again. TargetOf attaches a new framebuffer when it is next asked for.
        Release(gpu);
        gpu.context = s.context;
        gpu.texture = NewTexture(stored, texels, texture.Smooth());
        gpu.size = stored;
        gpu.smooth = texture.Smooth();
    }
    // Set once the texture is made, as making it starts the card's side afresh.
    gpu.opaque = coverage.opaque;
    gpu.opaqueUv = coverage.opaqueUv;
    gpu.uploadedVersion = TextureAccess::Version(texture);
    TextureAccess::Uploaded(texture);
    gpu.content = NewContent();
    ++s.uploads;
}

} // namespace

bool IsActive() {
    // Asks without creating the state, so the question can be put before Open.
    const State* s = state.IfCreated();
    return s && s->active;
}

uint64_t ContextId() { return state->context; }

void Open() {
    State& s = *state;
    // From here on Prepare treats each texture record of an earlier context as empty.
    s.context = ++s.lastContext;
    s.active = true;
    static constexpr uint8_t kWhite[4] = {255, 255, 255, 255};
    // Bound where a shape has no texture: white times the tint is the tint.
    s.white = NewTexture({1, 1}, kWhite, false);
    s.whiteContent = NewContent();
    // Shapes cover each other in the order they are drawn, so depth plays no part. Mirrored quads
    // wind the other way and would vanish with culling on.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
}

// Calls GL, so it has to run while the context is still current. Textures belonging to Texture
// objects are not deleted here; their records are dropped by the next Prepare or Release.
void Close() {
    State* s = state.IfCreated();
    if (!s || !s->active) return;
    for (auto& [size, pair] : s->scratch) {
        for (Scratch& scratch : pair) {
            DeleteFramebuffer(scratch.framebuffer, scratch.stencil);
            glDeleteTextures(1, &scratch.texture);
        }
    }
    s->scratch.clear();
    glDeleteTextures(1, &s->white);
    for (const Programs::Sprite& sprite : s->programs.sprites) glDeleteProgram(sprite.program);
    glDeleteProgram(s->programs.filter);
    glDeleteBuffers(1, &s->programs.vertexBuffer);
    glDeleteVertexArrays(1, &s->programs.vertexArray);
    glDeleteVertexArrays(1, &s->programs.filterArray);
    // Back to zero names, so that Shaders builds the programs again in the next context.
    s->programs = {};
    s->active = false;
}

const Programs& Shaders() {
    // Made on the first draw, not with the context: the first picture is a cleared screen, and the shader compiler's
    // own start-up is a good part of the time to it.
    Programs& programs = state->programs;
    // The vertex array is made after the programs are linked, so when a shader fails and throws,
    // it stays unset and the next call tries again.
    if (!programs.vertexArray) MakePrograms(programs);
    return programs;
}

GLuint Prepare(const Texture* texture) {
    State& s = *state;
    if (!texture) return s.white;
    Texture::Gpu& gpu = texture->GpuSide();
    // Names of an older context mean nothing in this one, or name other objects, so they are
    // forgotten without being deleted.
    if (gpu.context != s.context) gpu = {};
    const bool stale = gpu.uploadedVersion != TextureAccess::Version(*texture) || gpu.smooth != texture->Smooth();
    // A texture a camera has drawn into is newer on the card than in its texels. Uploading would
    // overwrite the drawing, so even a stale version is left alone until ReadBack clears
    // `rendered`.
    if (gpu.texture && (!stale || gpu.rendered)) return gpu.texture;
    TextureAccess::Ensure(*texture);
    Upload(*texture, gpu);
    TextureAccess::Sent(*texture);
    // Only a room's few large pictures need a large staging copy: it is not kept for the rest of the run.
    if (s.staging.capacity() > kStagingKept) std::vector<uint8_t>().swap(s.staging);
    return gpu.texture;
}

GLuint White() { return state->white; }

uint64_t WhiteContent() { return state->whiteContent; }

// Numbers are handed out across all textures, so equal numbers mean the same upload of the same
// picture.
uint64_t NewContent() { return ++state->lastContent; }

GLuint TargetOf(Texture& texture) {
    // First, as the texture must exist at its present size before a framebuffer can be attached to
    // it.
    Prepare(&texture);
    Texture::Gpu& gpu = texture.GpuSide();
    if (!gpu.framebuffer) AttachFramebuffer(gpu.texture, gpu.size, gpu.framebuffer, gpu.stencil);
    return gpu.framebuffer;
}

void ReadBack(const Texture& texture) {
    Texture::Gpu& gpu = texture.GpuSide();
    // Cleared even when nothing can be read, as after the context has closed: from then on the
    // texels count and Prepare goes by their version again.
    gpu.rendered = false;
    if (!IsActive() || gpu.context != state->context || !gpu.framebuffer) return;
    const Vec2i size = TextureAccess::Size(texture);
    if (size.x <= 0 || size.y <= 0) return;
    // Texels may be asked for in the middle of drawing, so the framebuffer in use is put back
    // afterwards. Without that, later draws would land in this texture.
    GLint bound = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    glBindFramebuffer(GL_FRAMEBUFFER, gpu.framebuffer);
    std::vector<uint8_t> texels = ReadPixels({0, 0, static_cast<float>(size.x), static_cast<float>(size.y)});
    // The card holds premultiplied colours, while a texture's own texels are straight and are
    // multiplied again at the next upload.
    PictureCodec::Unpremultiply(texels);
    TextureAccess::MutableTexels(texture) = std::move(texels);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(bound));
}

void Release(Texture::Gpu& gpu) {
    // In another context the same numbers may name other objects, and deleting them would destroy
    // those. The record is then only cleared.
    if (IsActive() && gpu.context == state->context) {
        DeleteFramebuffer(gpu.framebuffer, gpu.stencil);
        if (gpu.texture) glDeleteTextures(1, &gpu.texture);
    }
    gpu = {};
}

std::vector<uint8_t> ReadPixels(Rect area) {
    std::vector<uint8_t> texels(static_cast<size_t>(area.width) * static_cast<size_t>(area.height) * 4);
    if (texels.empty()) return texels;
    // Reads the framebuffer bound at the moment, which the caller chooses. The rows come from the
    // bottom up, and fractions in `area` are cut off.
    glReadPixels(static_cast<GLint>(area.x), static_cast<GLint>(area.y), static_cast<GLsizei>(area.width),
                 static_cast<GLsizei>(area.height), GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    return texels;
}

Scratch ScratchTarget(Vec2i size, int index) {
    auto [entry, added] = state->scratch.try_emplace({size.x, size.y});
    // The index is 0 or 1; at() throws for others.
    Scratch& scratch = entry->second.at(index);
    // Made on first use and kept until Close. The caller gets a copy of the names but does not own
    // them, and finds whatever the last use left in the picture.
    if (!scratch.texture) {
        scratch.texture = NewTexture(size, nullptr, /*smooth=*/true);
        AttachFramebuffer(scratch.texture, size, scratch.framebuffer, scratch.stencil);
    }
    return scratch;
}

// Unlike a scratch target, this one belongs to the caller, who hands it to DeleteTarget. Its
// framebuffer is left bound either way, and its content is undefined until it is drawn.
Scratch NewTarget(Vec2i size, bool stencil) {
    Scratch target;
    target.texture = NewTexture(size, nullptr, /*smooth=*/false);
    if (stencil) {
        AttachFramebuffer(target.texture, size, target.framebuffer, target.stencil);
        return target;
    }
    glGenFramebuffers(1, &target.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.texture, 0);
    return target;
}

void DeleteTarget(Scratch& target) {
    // After Close there is no context to delete in, so only the names are cleared.
    if (IsActive()) {
        DeleteFramebuffer(target.framebuffer, target.stencil);
        if (target.texture) glDeleteTextures(1, &target.texture);
    }
    target = {};
}

// Counts whole pictures and row updates alike, one for each upload.
int64_t UploadCount() { return state->uploads; }

} // namespace Engine::Gpu
