#pragma once

// The picture module's own: the screen's picture, kept from one frame to the next. Each frame's drawing is recorded
// as steps; the picture is drawn again only where the steps differ from the last frame's, and not at all when they
// are the same. The still steps at the bottom are kept as a picture of their own, which stands in for them.

#include "Engine/Graphics/Steps.h"

namespace Engine::ScreenFrame {

/// Starts this frame's steps afresh; the last frame's are kept to be compared with.
void Begin();
/// This frame's steps so far.
Recording& Steps();
/// Draws into the picture what this frame's steps change: the first time in a frame, where they differ from the last
/// frame's; later in the same frame, the steps added since, whole.
void Finish();
/// Whether the picture changed in this frame, and so is to be shown.
bool Changed();
/// The framebuffer that holds the screen's picture.
GLuint Framebuffer();
/// Copies the picture into the window's back buffer when it is kept apart from it: only what changed since the last
/// frame shown when the back buffer still holds that one, else all of it. Answers the areas copied.
std::span<const PixelBox> CopyToWindow(bool holdsLast);

/// Draws this frame's steps whole into the framebuffer, of the picture's size.
void DrawWholeInto(GLuint framebuffer);

/// Draws the steps onto the picture now, outside the frame's own; the next frame is then drawn whole.
void DrawOver(const Recording& steps);
/// A texture that this frame's steps may read is about to be drawn into: the steps so far are drawn first, whole.
void BeforeDrawingInto(uint64_t content);

/// Whether every frame is drawn whole and shown, as a check on the kept drawing; see Screen::SetDrawWholeFrames.
void SetDrawWhole(bool whole);
bool DrawsWhole();

} // namespace Engine::ScreenFrame
