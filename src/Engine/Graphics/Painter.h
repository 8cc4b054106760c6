#pragma once

// The picture module's own: what each frame draws.

#include "Engine/Core/Geometry.h"

namespace Engine {
class Camera;
}

namespace Engine::Painter {

/// Every enabled camera, by depth.
void DrawCameras();
/// One camera now, enabled or not, with the scene as it stands.
void DrawCamera(Camera& camera);
/// The overlay's shapes so far, above everything.
void DrawOverlay();

} // namespace Engine::Painter
