#include "Engine/Graphics/Screen.h"

#include "Engine/Core/App.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/RunStatic.h"
#include "Engine/Core/Systems.h"
#include "Engine/Core/Time.h"
#include "Engine/Graphics/Gpu.h"
#include "Engine/Graphics/Painter.h"
#include "Engine/Graphics/PictureCodec.h"
#include "Engine/Graphics/ScreenFrame.h"
#include "Engine/Graphics/SpriteAnimator.h"
#include "Engine/Graphics/Steps.h"

#include <SDL2/SDL.h>
#include <dlfcn.h>
#include <fmt/format.h>
#include <link.h>

#include <fstream>

namespace Engine {
namespace {

constexpr Vec2i kDefaultSize{1280, 720};
constexpr float kDefaultDpi = 96;

/// GLX's copy of part of the back buffer to the window, which leaves the back buffer as it is: with it the back
/// buffer keeps the last picture shown, and a frame copies into it and shows only what changed.
struct SubBufferCopy {
    using CurrentDisplay = void* (*)();
    using CurrentDrawable = unsigned long (*)();
    using Copy = void (*)(void*, unsigned long, int, int, int, int);
    Copy copy = nullptr;
    CurrentDisplay currentDisplay = nullptr;
    CurrentDrawable currentDrawable = nullptr;
};

/// The window and its context, or with no picture the size and mode that the game asked for.
struct Display {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    bool videoStarted = false;
    std::optional<Vec2i> size;
    bool fullScreen = false;
    /// The last frame shown, kept when the run is to save it at the end.
    std::vector<uint8_t> lastFrame;
    Vec2i lastFrameSize{0};
    /// The window system asked for the picture again: it was uncovered, or its size changed.
    bool showAgain = false;
    int64_t framesShown = 0;
    SubBufferCopy subBufferCopy;
    /// The size of the picture that the back buffer holds; a new size leaves it undefined.
    Vec2i shownSize{0};
};

RunStatic<Display> display;

[[noreturn]] void FailToStart(std::string_view problem) {
    throw std::runtime_error(
        fmt::format("{} ({}). Run with --offscreen to play without a display.", problem, SDL_GetError()));
}

/// Keeps the graphics driver loaded once a context has brought it in. Loading it again for each run costs time, and
/// what it keeps for the life of the process stays traceable to it.
void PinLoadedLibraries() {
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            if (info->dlpi_name && info->dlpi_name[0] != '\0')
                dlopen(info->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}

/// The GL loader asks at the first call of each GL function whether a GLX context is current, and with no GLX library
/// loaded it searches the disk for one every time: a third of a millisecond a function, some sixty of them in the
/// first frames. With the library loaded it finds it at once and sees that the context is not GLX's. Where the
/// library is not installed, nothing changes.
void LoadGlxLibrary() { dlopen("libGL.so.1", RTLD_LAZY | RTLD_LOCAL); }

constexpr int kGlxScreen = 0x800C;

/// The copy of part of the back buffer, when the context is GLX's and it has one.
SubBufferCopy FindSubBufferCopy() {
    using CurrentContext = void* (*)();
    using QueryContext = int (*)(void*, void*, int, int*);
    using QueryExtensions = const char* (*)(void*, int);
    const auto find = [](const char* name) { return SDL_GL_GetProcAddress(name); };
    const auto currentDisplay = reinterpret_cast<SubBufferCopy::CurrentDisplay>(find("glXGetCurrentDisplay"));
    const auto currentContext = reinterpret_cast<CurrentContext>(find("glXGetCurrentContext"));
    const auto queryContext = reinterpret_cast<QueryContext>(find("glXQueryContext"));
    const auto queryExtensions = reinterpret_cast<QueryExtensions>(find("glXQueryExtensionsString"));
    if (!currentDisplay || !currentContext || !queryContext || !queryExtensions) return {};
    void* shown = currentDisplay();
    void* context = currentContext();
    int screen = 0;
    if (!shown || !context || queryContext(shown, context, kGlxScreen, &screen) != 0) return {};
    const char* extensions = queryExtensions(shown, screen);
    if (!extensions || std::string_view(extensions).find("GLX_MESA_copy_sub_buffer") == std::string_view::npos)
        return {};
    return {reinterpret_cast<SubBufferCopy::Copy>(find("glXCopySubBufferMESA")), currentDisplay,
            reinterpret_cast<SubBufferCopy::CurrentDrawable>(find("glXGetCurrentDrawable"))};
}

/// Shows the frame. Where the back buffer keeps the last picture shown, only what changed since is copied into it and
/// shown; after a new size or when the window system asks for the picture again, all of it. Without the partial copy,
/// the whole picture is copied and the buffers swapped.
void ShowInWindow(bool askedAgain) {
    const SubBufferCopy& sub = display->subBufferCopy;
    const Vec2i size = Screen::Size();
    const bool kept = sub.copy && sub.currentDrawable && !ScreenFrame::DrawsWhole();
    const bool holdsLast = kept && display->shownSize == size && !askedAgain;
    const std::span<const PixelBox> areas = ScreenFrame::CopyToWindow(holdsLast);
    display->shownSize = size;
    if (!kept) {
        SDL_GL_SwapWindow(display->window);
        return;
    }
    void* shown = sub.currentDisplay();
    const unsigned long drawable = sub.currentDrawable();
    for (const PixelBox& area : areas) sub.copy(shown, drawable, area.x, area.y, area.width, area.height);
}

/// Watches for the window system losing what the window showed; the next frame shows it again even if unchanged.
int WatchWindow(void*, SDL_Event* event) {
    if (event->type != SDL_WINDOWEVENT) return 0;
    switch (event->window.event) {
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SIZE_CHANGED: display->showAgain = true; break;
    default: break;
    }
    return 0;
}

void OpenWindow() {
    const RunOptions& options = App::Options();
    const bool offscreen = options.picture == PictureMode::Offscreen;
    if (offscreen) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    const int started = SDL_InitSubSystem(SDL_INIT_VIDEO);
    if (offscreen) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (started != 0) FailToStart("There is no display to draw on");
    display->videoStarted = true;
    // Without a display SDL may fall back on a driver that shows nothing, which a window must not use.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (!offscreen && (driver == "offscreen" || driver == "dummy")) {
        SDL_SetError("only the %s video driver is available", driver.data());
        FailToStart("There is no display to draw on");
    }

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);

    const Vec2i size = options.size.value_or(kDefaultSize);
    const Uint32 flags =
        SDL_WINDOW_OPENGL | (offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    display->window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
    if (!display->window) FailToStart("No window could be opened");
    display->context = SDL_GL_CreateContext(display->window);
    LoadGlxLibrary();
    if (!display->context || epoxy_is_desktop_gl() || epoxy_gl_version() < 30) {
        FailToStart("OpenGL ES 3 is not available");
    }
    SDL_GL_SetSwapInterval(0); // The run paces frames itself.
    PinLoadedLibraries();
    if (!offscreen) display->subBufferCopy = FindSubBufferCopy();
    Gpu::Open();
    SDL_AddEventWatch(&WatchWindow, nullptr);
}

void StartPicture() {
    if (App::Options().picture == PictureMode::None) return;
    OpenWindow();
    ScreenFrame::SetDrawWhole(App::Options().drawWholeFrames);
}

void SaveScreenshot() {
    const std::filesystem::path& file = App::Options().screenshot;
    const std::optional<PictureCodec::Format> format = PictureCodec::FormatOf(file);
    if (!format) {
        Log::Error(fmt::format("A screenshot is saved as .png or .jpg, not as {}", file.string()));
        return;
    }
    const std::string bytes = PictureCodec::Encode(display->lastFrameSize, display->lastFrame, *format);
    std::ofstream out(file, std::ios::binary);
    if (bytes.empty() || !out.write(bytes.data(), static_cast<std::streamsize>(bytes.size())) || !out.flush()) {
        Log::Error(fmt::format("The screenshot could not be saved as {}", file.string()));
    }
}

void StopPicture() {
    Display* shown = display.IfCreated();
    if (!shown) return;
    if (!App::Options().screenshot.empty() && !shown->lastFrame.empty()) SaveScreenshot();
    if (shown->videoStarted) SDL_DelEventWatch(&WatchWindow, nullptr);
    if (shown->context) {
        Gpu::Close();
        SDL_GL_DeleteContext(shown->context);
    }
    if (shown->window) SDL_DestroyWindow(shown->window);
    if (shown->videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    *shown = {};
}

/// The frame as it stands, straight RGBA rows from the bottom, read from the screen's picture or another of its size.
std::vector<uint8_t> ReadScreen(Vec2i size, GLuint framebuffer = ScreenFrame::Framebuffer()) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    std::vector<uint8_t> texels = Gpu::ReadPixels({0, 0, static_cast<float>(size.x), static_cast<float>(size.y)});
    glBindFramebuffer(GL_FRAMEBUFFER, ScreenFrame::Framebuffer());
    // What the screen shows is opaque, whatever alpha the drawing left behind.
    for (size_t i = 3; i < texels.size(); i += 4) texels[i] = 255;
    return texels;
}

Ref<Texture> PictureOf(Vec2i size, const std::vector<uint8_t>& texels) {
    const Ref<Texture> picture = Texture::Create(size, "Screen");
    std::ranges::copy(texels, picture->Texels().begin());
    picture->Apply();
    return picture;
}

void Draw() {
    if (Gpu::IsActive()) Painter::DrawCameras();
}

/// Shows the frame, unless it is the one shown already and the window still shows it: logic, input and sound go on
/// at their rate all the same, and the frames keep their pace.
void Present() {
    if (!Gpu::IsActive()) return;
    Painter::FinishFrame();
    const bool askedAgain = std::exchange(display->showAgain, false);
    if (!ScreenFrame::Changed() && !askedAgain) return;
    if (!App::Options().screenshot.empty()) {
        display->lastFrameSize = Screen::Size();
        display->lastFrame = ReadScreen(display->lastFrameSize);
    }
    if (App::Options().picture == PictureMode::Offscreen) {
        SDL_GL_SwapWindow(display->window);
        // An offscreen surface's swap does nothing, not even a flush. The software renderer lets go of what a frame's
        // commands used (their vertex data, the pictures deleted since) only once they have been carried out: a flush
        // alone left a frame that drew a small part of the screen holding it, and a long play grew by the room.
        glFinish();
    } else {
        ShowInWindow(askedAgain);
    }
    ++display->framesShown;
    glBindFramebuffer(GL_FRAMEBUFFER, ScreenFrame::Framebuffer());
}

void AdvanceAnimators() { SpriteAnimator::AdvanceAll(Time::Delta()); }

} // namespace

ENGINE_SYSTEM(SystemStep::Start, 100, &StartPicture);
ENGINE_SYSTEM(SystemStep::Motion, 100, &AdvanceAnimators);
ENGINE_SYSTEM(SystemStep::Draw, 100, &Draw);
ENGINE_SYSTEM(SystemStep::Present, 100, &Present);
ENGINE_SYSTEM(SystemStep::Stop, 100, &StopPicture);

Vec2i Screen::Size() {
    if (display->window) {
        Vec2i size;
        SDL_GL_GetDrawableSize(display->window, &size.x, &size.y);
        return size;
    }
    return display->size.value_or(App::Options().size.value_or(kDefaultSize));
}

float Screen::Dpi() {
    float dpi = 0;
    if (!display->window ||
        SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(display->window), &dpi, nullptr, nullptr) != 0 || dpi <= 0) {
        return kDefaultDpi;
    }
    return dpi;
}

Vec2 Screen::FromWindow(Vec2 windowPoint) {
    const Vec2 pixels(Size());
    Vec2 units = pixels;
    if (display->window) {
        Vec2i windowSize;
        SDL_GetWindowSize(display->window, &windowSize.x, &windowSize.y);
        units = Vec2(windowSize);
    }
    const Vec2 scale = units.x > 0 && units.y > 0 ? pixels / units : Vec2(1);
    return {windowPoint.x * scale.x, pixels.y - windowPoint.y * scale.y};
}

bool Screen::IsFullScreen() {
    if (!display->window) return display->fullScreen;
    return (SDL_GetWindowFlags(display->window) & SDL_WINDOW_FULLSCREEN) != 0;
}

void Screen::SetFullScreen(bool fullScreen) {
    display->fullScreen = fullScreen;
    if (display->window) SDL_SetWindowFullscreen(display->window, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void Screen::SetResolution(Vec2i size, bool fullScreen) {
    display->size = glm::max(size, Vec2i(0));
    // Out of full screen first, or the window manager may keep the full-screen size.
    SetFullScreen(fullScreen);
    if (display->window) SDL_SetWindowSize(display->window, std::max(size.x, 1), std::max(size.y, 1));
}

Vec2i Screen::DisplaySize() {
    // An offscreen picture's display is a stand-in whose mode means nothing.
    SDL_DisplayMode mode{};
    if (!display->window || App::Options().picture == PictureMode::Offscreen ||
        SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(display->window), &mode) != 0)
        return App::Options().size.value_or(kDefaultSize);
    return {mode.w, mode.h};
}

Ref<Texture> Screen::Capture() {
    if (!Gpu::IsActive()) return nullptr;
    Painter::FinishFrame();
    const Vec2i size = Size();
    return PictureOf(size, ReadScreen(size));
}

Ref<Texture> Screen::CaptureWhole() {
    if (!Gpu::IsActive()) return nullptr;
    Painter::FinishFrame();
    const Vec2i size = Size();
    Gpu::Scratch target = Gpu::NewTarget(size, /*stencil=*/true);
    ScreenFrame::DrawWholeInto(target.framebuffer);
    const Ref<Texture> picture = PictureOf(size, ReadScreen(size, target.framebuffer));
    Gpu::DeleteTarget(target);
    return picture;
}

bool Screen::SaveCapture(const std::filesystem::path& file) {
    const Ref<Texture> picture = Capture();
    if (!picture) {
        Log::Error(fmt::format("Nothing is drawn, so {} cannot be saved", file.string()));
        return false;
    }
    const bool saved = picture->Save(file);
    DestroyNow(picture);
    return saved;
}

} // namespace Engine

namespace Engine {

void Screen::SetDrawWholeFrames(bool whole) { ScreenFrame::SetDrawWhole(whole); }

bool Screen::DrawsWholeFrames() { return ScreenFrame::DrawsWhole(); }

Screen::Statistics Screen::DrawStatistics() {
    if (!Gpu::IsActive()) return {};
    return {DrawCounters::DrawCalls(), Gpu::UploadCount(), display->framesShown};
}

} // namespace Engine
