#pragma once

#include "AdvEngine/VXEngine/Mobile/ZoomableScreenBase.h"

namespace VX {

class MovableScreenNew;

/// The pinch zoom of the full-screen pinch-zoom object; the zoom is the scale of the zoomable's object, and the
/// movable screen keeps its bounds after every step.
class ZoomableScreenNew : public ZoomableScreenBase<ZoomableScreenNew, MovableScreenNew> {
public:
    using ZoomScreenHandlerNew = Callback<Ref<ZoomableScreenNew>, float, float, Vec2>;
    using ZoomScreenInitializedHandlerNew = Callback<Ref<ZoomableScreenNew>>;

    /// Zooms out to the zoomable's smallest scale around the screen's centre.
    void ResetZoom();

private:
    float ZoomAfterStep(ZoomableObject& zoomable) override;
    void ZoomStepped() override;
};

extern template class ZoomableScreenBase<ZoomableScreenNew, MovableScreenNew>;

} // namespace VX
