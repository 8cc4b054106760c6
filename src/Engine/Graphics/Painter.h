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
/// Adds the overlay's shapes so far, above everything, and draws what the frame changed into the screen's picture.
void FinishFrame();

} // namespace Engine::Painter
