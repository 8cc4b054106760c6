#pragma once

#include "AdvEngine/VXEngine/Mobile/ZoomParentBase.h"

namespace VX {

class MovableScreenNew;
class vxCamera;
class ZoomableScreenNew;

/// Groups the pan and the zoom of the pinch-zoom object, so that level changes can reset them together.
class ZoomParentNew : public ZoomParentBase<ZoomableScreenNew, MovableScreenNew> {
public:
    /// Read by nothing.
    std::vector<Ref<vxCamera>> MyCameras;

    void ResetZoom();
};

extern template class ZoomParentBase<ZoomableScreenNew, MovableScreenNew>;

} // namespace VX
