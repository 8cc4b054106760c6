#include "AdvEngine/VXEngine/Mobile/ZoomableScreenNew.h"

#include "AdvEngine/VXEngine/Input/ZoomableObject.h"
#include "AdvEngine/VXEngine/Mobile/MovableScreenNew.h"

ENGINE_TYPE(VX::ZoomableScreenNew, Engine::Component, InitialZoomRect, IsScreenZoomLocked, MyZoomable, MyMovableScreen);

namespace VX {
namespace {

constexpr Vec2 kScreenCentre{640, 360};

} // namespace

void ZoomableScreenNew::ResetZoom() {
    if (MyZoomable) MyZoomable->SetZoom(MyZoomable->MinZoom, kScreenCentre);
}

float ZoomableScreenNew::ZoomAfterStep(ZoomableObject& zoomable) { return zoomable.Owner().LocalScale().x; }

// A movable screen that does not follow the steps still covers less or more with each: its bounds are kept anyway,
// so that a pan made while zoomed never leaves the view off the picture once zoomed out.
void ZoomableScreenNew::ZoomStepped() {
    if (MyMovableScreen && !MyMovableScreen->FollowsZoom()) MyMovableScreen->KeepBoundsAfterZoom();
}

} // namespace VX
