#pragma once

#include "Engine/Core/Geometry.h"
#include "Engine/Scenes/Component.h"

namespace Engine {

/// Which point of the full view the object's position stands for.
enum class SpriteCameraOrigin { BottomLeft, Center };

/// Drives the Camera on its object for art laid out in pixels: a world unit is one pixel of the native resolution.
/// The camera draws into Viewport, a part of the screen from 0 to 1, and shows there exactly the world that part of a
/// full native view would show, so shrinking the viewport crops the picture rather than squeezing it.
///
/// With the BottomLeft origin the object's position is the lower-left corner of the viewport's view; with Center it
/// is the middle of the full native view. Changes take effect on Recompute, which also runs when it is enabled.
class SpriteCamera : public Component {
public:
    Vec2i NativeResolution() const { return nativeResolution_; }
    void SetNativeResolution(Vec2i size) { nativeResolution_ = size; }
    SpriteCameraOrigin Origin() const { return origin_; }
    void SetOrigin(SpriteCameraOrigin origin) { origin_ = origin; }
    Rect Viewport() const { return viewport_; }
    void SetViewport(Rect viewport) { viewport_ = viewport; }

    /// Gives the camera its viewport and projection from these settings; nothing without a camera.
    void Recompute();

protected:
    void OnEnable() override { Recompute(); }

private:
    Vec2i nativeResolution_{1280, 720};
    SpriteCameraOrigin origin_ = SpriteCameraOrigin::BottomLeft;
    Rect viewport_{0, 0, 1, 1};
};

} // namespace Engine
