// Preloaded into a program to stamp the moment its first picture is presented, and to end it there, so that start-up
// is timed alike for any program without touching it. FIRST_PICTURE_STAMP names the file that receives
// its CLOCK_MONOTONIC time in nanoseconds; with FIRST_PICTURE_WITH_CONTENT set, frames of one plain colour
// (a cleared screen) do not count.
#include <SDL2/SDL.h>
#include <dlfcn.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

using SwapWindow = void (*)(SDL_Window*);
using ReadPixels = void (*)(int, int, int, int, unsigned, unsigned, void*);
using GetInteger = void (*)(unsigned, int*);
using BindFramebuffer = void (*)(unsigned, unsigned);
constexpr unsigned kFramebuffer = 0x8D40;
constexpr unsigned kFramebufferBinding = 0x8CA6;
constexpr unsigned kRgba = 0x1908;
constexpr unsigned kUnsignedByte = 0x1401;
constexpr int kSamples = 16;

/// Whether a grid of points across the bound frame shows more than one colour.
bool DiffersAnywhere(SDL_Window* window, ReadPixels read) {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window, &width, &height);
    std::array<uint8_t, 4> first{};
    for (int y = 0; y < kSamples; ++y) {
        for (int x = 0; x < kSamples; ++x) {
            std::array<uint8_t, 4> texel{};
            read((2 * x + 1) * width / (2 * kSamples), (2 * y + 1) * height / (2 * kSamples), 1, 1, kRgba,
                 kUnsignedByte, texel.data());
            if (x == 0 && y == 0) first = texel;
            if (texel != first) return true;
        }
    }
    return false;
}

/// Whether the frame about to be shown is more than a plain cleared screen.
bool HasContent(SDL_Window* window) {
    static const auto read = reinterpret_cast<ReadPixels>(SDL_GL_GetProcAddress("glReadPixels"));
    static const auto getInteger = reinterpret_cast<GetInteger>(SDL_GL_GetProcAddress("glGetIntegerv"));
    static const auto bind = reinterpret_cast<BindFramebuffer>(SDL_GL_GetProcAddress("glBindFramebuffer"));
    int bound = 0;
    getInteger(kFramebufferBinding, &bound);
    bind(kFramebuffer, 0);
    const bool found = DiffersAnywhere(window, read);
    bind(kFramebuffer, static_cast<unsigned>(bound));
    return found;
}

void Stamp(const char* file) {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    if (FILE* out = std::fopen(file, "w")) {
        std::fprintf(out, "%lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
        std::fclose(out);
    }
}

} // namespace

extern "C" void SDL_GL_SwapWindow(SDL_Window* window) {
    static const auto real = reinterpret_cast<SwapWindow>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
    const char* file = std::getenv("FIRST_PICTURE_STAMP");
    const bool counts = !std::getenv("FIRST_PICTURE_WITH_CONTENT") || HasContent(window);
    real(window);
    if (!file || !counts) return;
    Stamp(file);
    _exit(0);
}
