#include "AdvEngine/VXEngine/Mobile/ZoomParentNew.h"

#include "AdvEngine/VXEngine/Gfx/vxCamera.h"
#include "AdvEngine/VXEngine/Mobile/MovableScreenNew.h"
#include "AdvEngine/VXEngine/Mobile/ZoomableScreenNew.h"

ENGINE_TYPE(VX::ZoomParentNew, Engine::Component, MyCameras, MyZoomableScreen, MyMovableScreen);

namespace VX {

void ZoomParentNew::FindScreens() {
    if (!MyZoomableScreen) MyZoomableScreen = Owner().GetComponent<ZoomableScreenNew>();
    if (!MyMovableScreen) MyMovableScreen = Owner().GetComponent<MovableScreenNew>();
}

void ZoomParentNew::OnCreate() {
    FindScreens();
    InitPosition = Owner().LocalPosition();
    InitScale = Owner().LocalScale();
}

void ZoomParentNew::OnEnable() {
    Owner().SetLocalPosition(InitPosition);
    Owner().SetLocalScale(InitScale);
    FindScreens();
    if (MyZoomableScreen) MyZoomableScreen->SetEnabled(true);
    if (MyMovableScreen) MyMovableScreen->SetEnabled(true);
}

void ZoomParentNew::OnDisable() {
    if (MyZoomableScreen) MyZoomableScreen->SetEnabled(false);
    if (MyMovableScreen) MyMovableScreen->SetEnabled(false);
}

void ZoomParentNew::ResetZoom() {
    if (MyZoomableScreen) MyZoomableScreen->ResetZoom();
}

} // namespace VX
