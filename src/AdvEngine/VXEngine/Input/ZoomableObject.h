#pragma once

#include "AdvEngine/VXEngine/Input/GestureObjectBase.h"

namespace VX {

/// A gesture object scaled by the pinch, within bounds per axis.
class ZoomableObject : public GestureObjectBase {
public:
    /// Any zoomable changed its scale: the object and the zoom centre in screen pixels.
    static inline StaticEvent<Ref<ZoomableObject>, Vec2> OnZoomBroadcast;
    /// This object changed its scale.
    Event<Ref<ZoomableObject>, Vec2> OnZoom;

    /// Scale change per unit of pinch.
    float ZoomSpeed = 0.01f;
    Vec3 MinZoom{1, 1, 1};
    Vec3 MaxZoom{3, 3, 3};

    void ZoomIn(float pinchDelta, Vec2 startPosition, Vec2 position);
    void ZoomOut(float pinchDelta, Vec2 startPosition, Vec2 position);
    /// Clamps each axis to MinZoom, then to MaxZoom, and raises both events even when nothing changed.
    void SetZoom(Vec3 scale, Vec2 zoomPosition);
};

} // namespace VX
