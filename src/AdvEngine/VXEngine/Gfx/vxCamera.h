#pragma once

#include "AdvEngine/Game.h"

namespace Engine {
class Camera;
}

namespace VX {

class MovableScreenNew;
class ZoomParentNew;
class ZoomableScreenNew;

/// Fits a scene camera's picture, authored for 1280 x 720, to screens of other shapes, and puts the player's pinch
/// zoom and pan (the scale and moves of the session's pinch-zoom object) on top of its projection.
class vxCamera : public Engine::Component {
public:
    /// Height / width below which the aspect scale is capped.
    static constexpr float WideLimit = 0.4615f;

    Vec3 Scale{1, 1, 1};
    /// Applied before the scale.
    Vec3 Translate{0, 0, 0};
    Ref<Engine::Camera> Cam;
    bool WideScreenScaleLimit = true;
    bool NonwideScreenScaleY = true;
    bool SetupInUpdate = false;
    /// A pinch-object move of (640, 360) pans by this, before halving.
    Vec3 TranslateSize{640, 360, 0};
    float PinchZoom = 1;
    /// The scale last applied.
    Vec3 ScaleSummary{1, 1, 1};
    Ref<ZoomParentNew> PinchZoomParent;
    /// The last pan offset before halving, and the z difference.
    Vec3 dPos{0, 0, 0};

    void CalculateScaleFactor();
    /// Rebuilds the projection from the camera's present settings, the aspect scale, the zoom and the pan.
    void SetupCameraMatrix();
    void SetPinchZoom(float zoom);
    void MyMovableScreen_OnMoveScreen(Ref<MovableScreenNew> screen);
    void MyZoomableScreen_OnZoomScreen(Ref<ZoomableScreenNew> screen, float currentZoom, float previousZoom,
                                       Vec2 centre);

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnFrame() override;
};

} // namespace VX
