/*
 * Compares the cost of a frame drawn by the engine with the same quads drawn by one plain OpenGL
 * call. Placements gives both sides their rectangles: BuildScene turns them into sprite objects,
 * BareDraw into one vertex buffer. The benchmark steps the engine first so that the context and
 * texture are ready, then times the two in turn within each iteration and reports their times,
 * their ratio and the engine's draw calls and uploads per frame.
 */
#include "BenchRun.h"

#include "Engine/Engine.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/Gpu.h"
#include "Engine/Graphics/Screen.h"
#include "Engine/Graphics/SpriteRenderer.h"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include <chrono>

using namespace Engine;

namespace {

constexpr int kSprites = 300;
constexpr int kLayers = 3;
constexpr Vec2 kScreen{1280, 720};
constexpr float kSide = 64;

/// A soft disc: translucent towards its rim, as sprites usually are.
Ref<Texture> Disc() {
    const Ref<Texture> texture = Texture::Create({64, 64}, "Disc");
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            // Texels run from 0 to 63, so the middle is 31.5. Alpha is full up to 0.2 of 32 texels
            // from it, about 0.22 at the middle of an edge, and clamped to 0 in the corners, where
            // the distance is about 1.39.
            const float distance = glm::length(Vec2(x, y) - Vec2(31.5f)) / 32;
            texture->SetPixel(x, y, {1, 0.8f, 0.4f, Clamp01(1.2f - distance)});
        }
    }
    texture->Apply();
    return texture;
}

/// Where each quad lies: the layers over the whole screen, then the sprites spread over it.
std::vector<Rect> Placements() {
    std::vector<Rect> rects(kLayers, Rect{0, 0, kScreen.x, kScreen.y});
    for (int i = 0; i < kSprites; ++i) {
        // The moduli are the screen less one sprite side, 1280 - 64 and 720 - 64, so no sprite
        // crosses the edge; sprite 13 lands at (1261 % 1216, 793 % 656) = (45, 137).
        const Vec2 at((i * 97) % 1216, (i * 61) % 656);
        rects.push_back({at.x, at.y, kSide, kSide});
    }
    return rects;
}

void BuildScene(Ref<Texture> texture) {
    const Ref<SceneObject> eye = SceneObject::Create("Camera");
    eye->SetPosition({kScreen / 2.0f, -10});
    eye->AddComponent<Camera>();
    const Ref<Sprite> sprite = Sprite::Create(texture, {0, 0, 64, 64}, {0, 0}, 1);
    int index = 0;
    for (const Rect& rect : Placements()) {
        const Ref<SceneObject> object = SceneObject::Create("Quad");
        object->SetPosition({rect.Min(), 0});
        object->SetLocalScale({rect.width / kSide, rect.height / kSide, 1});
        const Ref<SpriteRenderer> renderer = object->AddComponent<SpriteRenderer>();
        renderer->SetSprite(sprite);
        renderer->SetSortingOrder(index++);
        // The index has already moved on here, so the quads of order 0, 1 and 2 pass the test and
        // get the layers' tint.
        if (index <= kLayers) renderer->SetColor({0.3f, 0.5f, 1, 0.4f});
    }
}

/// The same picture as one draw call of a vertex buffer made once, with a shader of its own.
class BareDraw {
public:
    explicit BareDraw(GLuint texture) : texture_(texture) {
        program_ = glCreateProgram();
        // Maps screen units to clip space: x from 0 to 1280 becomes -1 to 1, and y from 0 to 720
        // likewise. The divisors are half of kScreen and must change with it.
        Attach(GL_VERTEX_SHADER, R"(#version 300 es
            layout(location = 0) in vec2 position; layout(location = 1) in vec2 uv; layout(location = 2) in vec4 color;
            out vec2 texelUv; out vec4 tint;
            void main() { gl_Position = vec4(position / vec2(640.0, 360.0) - 1.0, 0.0, 1.0); texelUv = uv; tint = color; })");
        Attach(GL_FRAGMENT_SHADER, R"(#version 300 es
            precision mediump float; uniform sampler2D image; in vec2 texelUv; in vec4 tint; out vec4 fragment;
            void main() { fragment = texture(image, texelUv) * tint; })");
        glLinkProgram(program_);

        struct Corner {
            float x, y, u, v;
            uint8_t color[4];
        };
        std::vector<Corner> corners;
        int index = 0;
        for (const Rect& r : Placements()) {
            const bool layer = index++ < kLayers;
            // The layer colour of BuildScene with its alpha multiplied in, as bytes: 0.3 * 0.4 *
            // 255 is about 31, 0.5 gives 51, and both 1 and the alpha give 102. Frame blends with
            // GL_ONE, which expects colours multiplied this way.
            const uint8_t tint[4] = {uint8_t(layer ? 31 : 255), uint8_t(layer ? 51 : 255), uint8_t(layer ? 102 : 255),
                                     uint8_t(layer ? 102 : 255)};
            const auto add = [&](float x, float y, float u, float v) {
                corners.push_back({x, y, u, v, {tint[0], tint[1], tint[2], tint[3]}});
            };
            // Two triangles for each quad, in the order of Placements; within a single call later
            // triangles blend over earlier ones. 303 quads make 1818 corners.
            add(r.x, r.y, 0, 0), add(r.x + r.width, r.y, 1, 0), add(r.x + r.width, r.y + r.height, 1, 1);
            add(r.x, r.y, 0, 0), add(r.x + r.width, r.y + r.height, 1, 1), add(r.x, r.y + r.height, 0, 1);
        }
        count_ = static_cast<GLsizei>(corners.size());
        glGenVertexArrays(1, &array_);
        glGenBuffers(1, &buffer_);
        glBindVertexArray(array_);
        glBindBuffer(GL_ARRAY_BUFFER, buffer_);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(corners.size() * sizeof(Corner)), corners.data(),
                     GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        // Offsets follow Corner: position at byte 0, uv at 8 and colour at 16. The colour bytes
        // are normalised, so 102 reaches the shader as 0.4.
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Corner), nullptr);
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Corner), reinterpret_cast<void*>(8));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Corner), reinterpret_cast<void*>(16));
    }

    ~BareDraw() {
        glDeleteBuffers(1, &buffer_);
        glDeleteVertexArrays(1, &array_);
        glDeleteProgram(program_);
    }

    void Frame() const {
        // Frame sets the state it draws with on each call, since the engine draws in the same
        // context in between and may leave other values.
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glDisable(GL_SCISSOR_TEST);
        glDisable(GL_STENCIL_TEST);
        glViewport(0, 0, static_cast<GLsizei>(kScreen.x), static_cast<GLsizei>(kScreen.y));
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glUseProgram(program_);
        glBindVertexArray(array_);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, texture_);
        glDrawArrays(GL_TRIANGLES, 0, count_);
        SDL_GL_SwapWindow(SDL_GL_GetCurrentWindow());
    }

private:
    void Attach(GLenum kind, const char* source) const {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program_, shader);
        glDeleteShader(shader);
    }

    // Borrowed from the engine's texture, so the destructor leaves it alone.
    GLuint texture_;
    GLuint program_ = 0;
    GLuint array_ = 0;
    GLuint buffer_ = 0;
    GLsizei count_ = 0;
};

/// Seconds that the work takes, the graphics card's part included.
template <class Work> double Timed(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    // GL commands may still be queued when the work returns; without this wait the clock would
    // miss their drawing.
    glFinish();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// Frames drawn through the engine and as one bare call, in turn, in the same run and context.
void TranslucentLayersAndSprites(benchmark::State& state) {
    // Declared first so that it is destroyed last: BareDraw's destructor needs the context to be
    // there still.
    BenchRun bench(PictureMode::Offscreen);
    const Ref<Texture> texture = Disc();
    BuildScene(texture);
    for (int i = 0; i < 3; ++i) bench.run.Step();
    // The engine has sent the texture to the card by now; the bare call draws with the same one.
    const BareDraw bare(texture->GpuSide().texture);
    bare.Frame();

    double engineSeconds = 0;
    double bareSeconds = 0;
    const Screen::Statistics before = Screen::DrawStatistics();
    for (auto _ : state) {
        engineSeconds += Timed([&] { bench.run.Step(); });
        bareSeconds += Timed([&] { bare.Frame(); });
    }
    const Screen::Statistics after = Screen::DrawStatistics();
    const double frames = static_cast<double>(state.iterations());
    state.counters["engine_ms"] = engineSeconds / frames * 1e3;
    state.counters["bare_ms"] = bareSeconds / frames * 1e3;
    state.counters["ratio"] = engineSeconds / bareSeconds;
    state.counters["draw_calls"] = static_cast<double>(after.drawCalls - before.drawCalls) / frames;
    state.counters["uploads"] = static_cast<double>(after.textureUploads - before.textureUploads) / frames;
}
BENCHMARK(TranslucentLayersAndSprites)->Unit(benchmark::kMillisecond)->MinTime(3);

} // namespace
