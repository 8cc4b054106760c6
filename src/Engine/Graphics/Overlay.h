#pragma once

#include "Engine/Core/Geometry.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Rgba.h"

namespace Engine {

class Texture;

/// Immediate drawing above every camera, in screen pixels from the TOP left. Draw from Component::OnOverlay; what is
/// drawn shows in this frame only.
namespace Overlay {

void FillRect(Rect rect, Rgba color);
void DrawRect(Rect rect, Rgba color, float thickness = 1);
void DrawLine(Vec2 from, Vec2 to, Rgba color, float width = 1);
void FillCircle(Vec2 center, float radius, Rgba color);
void DrawCircle(Vec2 center, float radius, Rgba color, float thickness = 1);
/// `uv` is the part of the texture, rows from the bottom.
void DrawTexture(Rect rect, Ref<Texture> texture, Rgba tint = Rgba::White(), Rect uv = {0, 0, 1, 1});

/// What follows is drawn below what a lower depth draws, whichever comes first. 0 until set; set again each frame.
void SetDepth(int depth);

} // namespace Overlay
} // namespace Engine
