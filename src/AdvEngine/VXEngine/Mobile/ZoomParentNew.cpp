/*
 * Registers the pinch-zoom parent and passes a zoom reset on to its zoomable screen, doing nothing
 * without one.
 */
#include "AdvEngine/VXEngine/Mobile/ZoomParentNew.h"

#include "AdvEngine/VXEngine/Gfx/vxCamera.h"
#include "AdvEngine/VXEngine/Mobile/ZoomableScreenNew.h"

ENGINE_TYPE(VX::ZoomParentNew, Engine::Component, MyCameras, MyZoomableScreen, MyMovableScreen);

namespace VX {

void ZoomParentNew::ResetZoom() {
    if (MyZoomableScreen) MyZoomableScreen->ResetZoom();
}

} // namespace VX
