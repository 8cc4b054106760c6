#pragma once

#include "Engine/Core/Geometry.h"
#include "Engine/Core/Ref.h"

#include <filesystem>

namespace Engine {

class Texture;

/// The picture the player sees: the window, the offscreen surface, or with no picture the size the run was given
/// (1280 x 720 when none). Screen points are pixels from the bottom left.
namespace Screen {

Vec2i Size();
inline int Width() { return Size().x; }
inline int Height() { return Size().y; }
/// Pixels per inch; 96 when the display does not say.
float Dpi();

/// A point in the window's own coordinates, from the top left in window-system units, as a screen point.
Vec2 FromWindow(Vec2 windowPoint);

bool IsFullScreen();
void SetFullScreen(bool fullScreen);
/// The window's size in pixels; with no window, the size the screen reports.
void SetResolution(Vec2i size, bool fullScreen);
/// The display's own mode in pixels, for returning to it; offscreen or with no window,
/// the size the run began with.
Vec2i DisplaySize();

/// Whether camera filters and shaded materials can be drawn. The engine starts only on GLES 3, which draws every one
/// of them, and with no picture they are kept as if drawn; so it is always so here, and the game still asks.
constexpr bool SupportsImageEffects() { return true; }

/// The picture of this frame so far, cameras and overlay, rows from the bottom; taken best at the end of the frame.
/// A new texture each time, which lives until it is destroyed. None when nothing is drawn.
Ref<Texture> Capture();
/// PNG or JPEG by the extension. Logs an error and answers false when it cannot.
bool SaveCapture(const std::filesystem::path& file);
/// The same frame drawn whole into a texture of its own, as a check on the picture that Capture reads: drawing only
/// what changed, over and under kept pictures, must give it. The screen's picture and what is kept are left alone.
Ref<Texture> CaptureWhole();

/// Whether every frame is drawn whole and shown. By default a frame draws only where it differs from the last one,
/// over a kept picture of the still layers at the bottom, and is neither drawn nor shown when nothing changed; the
/// pictures are the same. Drawing whole is for comparing pictures and speeds with the kept drawing.
void SetDrawWholeFrames(bool whole);
bool DrawsWholeFrames();

/// Counts since the run began, for benchmarks and for checking that an unchanged screen costs little.
struct Statistics {
    int64_t drawCalls = 0;
    int64_t textureUploads = 0;
    /// Frames shown: one that is the same as the last is not, unless the window system asks for it again.
    int64_t framesShown = 0;
};
Statistics DrawStatistics();

} // namespace Screen
} // namespace Engine
