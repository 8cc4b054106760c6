#pragma once

#include "AdvEngine/VXEngine/Input/GestureObjectBase.h"

namespace Engine {
class Camera;
}

namespace VX {

/// A gesture object scaled by the pinch, within bounds per axis.
class ZoomableObject : public GestureObjectBase {
public:
    using ZoomHandler = Callback<Ref<ZoomableObject>, Vec2>;
    using ZoomHandler2 = Callback<Ref<ZoomableObject>, Vec2>;

    /// Any zoomable changed its scale: the object and the zoom centre, in world x and y of its camera.
    static inline StaticEvent<Ref<ZoomableObject>, Vec2> OnZoomBroadcast;
    /// This object changed its scale.
    Event<Ref<ZoomableObject>, Vec2> OnZoom;

    /// Scale change per unit of pinch.
    float ZoomSpeed = 0.01f;
    Vec3 MinZoom{1, 1, 1};
    Vec3 MaxZoom{3, 3, 3};

    /// A pinch begins on the object; it always takes it.
    virtual bool ZoomStart(Vec2 startPosition, Vec2 position);
    /// The pinch is over; nothing to do.
    virtual void ZoomEnd(Vec2 startPosition, Vec2 position);
    /// Screen positions in pixels; the zoom centre is the pinch's start.
    void ZoomIn(float pinchDelta, Vec2 startPosition, Vec2 position);
    void ZoomOut(float pinchDelta, Vec2 startPosition, Vec2 position);
    /// Clamps each axis to MinZoom, then to MaxZoom, and raises both events even when nothing changed.
    void SetZoom(Vec3 scale, Vec2 zoomPosition);

private:
    /// The pinch's start in world x and y of the camera that draws the object; the screen point without one.
    Vec2 ZoomCentre(Vec2 startPosition);

    /// Found on first use.
    Ref<Camera> mCamera;
};

} // namespace VX
