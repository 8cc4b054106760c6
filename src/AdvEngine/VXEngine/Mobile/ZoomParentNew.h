#pragma once

#include "AdvEngine/Game.h"

namespace VX {

class MovableScreenNew;
class vxCamera;
class ZoomableScreenNew;

/// Groups the pan and the zoom of the pinch-zoom object, so that level changes can reset them together.
class ZoomParentNew : public Component {
public:
    /// Read by nothing.
    std::vector<Ref<vxCamera>> MyCameras;
    Ref<ZoomableScreenNew> MyZoomableScreen;
    Ref<MovableScreenNew> MyMovableScreen;
    /// Local position and scale at creation.
    Vec3 InitPosition;
    Vec3 InitScale{1, 1, 1};

    void ResetZoom();

private:
    void OnCreate() override;
    /// Back where it was made, unzoomed, with both screens on.
    void OnEnable() override;
    void OnDisable() override;
    void FindScreens();
};

} // namespace VX
