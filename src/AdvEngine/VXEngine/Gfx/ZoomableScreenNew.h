#pragma once

#include "AdvEngine/Game.h"

namespace VX {

class MovableScreenNew;
class ZoomableObject;

/// The pinch-zoom steps of the full-screen pinch-zoom object: reports each step with the zoom before and after it.
class ZoomableScreenNew : public Component {
public:
    /// The screen, the zoom now, the zoom before, the zoom centre in screen pixels.
    Event<Ref<ZoomableScreenNew>, float, float, Vec2> OnZoomScreen;

    bool IsScreenZoomLocked = false;

    Ref<ZoomableObject> ZoomableObj() const { return myZoomable_; }
    /// Zooms out to the zoomable's smallest scale around the screen's centre.
    void ResetZoom();

private:
    void OnCreate() override;
    void OnDestroy() override;
    void HandleZoom(Ref<ZoomableObject> zoomable, Vec2 centre);

    Ref<ZoomableObject> myZoomable_;
    Ref<MovableScreenNew> myMovableScreen_;
    float prevZoom_ = 1;
};

} // namespace VX
