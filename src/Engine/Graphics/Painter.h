#pragma once

// The picture module's own: what each frame draws.

#include "Engine/Core/Geometry.h"

namespace Engine::Painter {

/// Every enabled camera, by depth.
void DrawCameras();
/// The overlay's shapes so far, above everything.
void DrawOverlay();

} // namespace Engine::Painter
