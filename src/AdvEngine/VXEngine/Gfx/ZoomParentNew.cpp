/*
 * Remembers the object's local position and scale at creation and puts them back whenever it is
 * enabled, so a view shown again starts unpanned and unzoomed.
 */
#include "AdvEngine/VXEngine/Gfx/ZoomParentNew.h"

#include "AdvEngine/VXEngine/Gfx/MovableScreenNew.h"
#include "AdvEngine/VXEngine/Gfx/ZoomableScreenNew.h"

ENGINE_TYPE(VX::ZoomParentNew, Engine::Component, MyZoomableScreen, MyMovableScreen);

namespace VX {

void ZoomParentNew::OnCreate() {
    // A screen already assigned wins; only an empty reference is filled from the same object.
    if (!MyZoomableScreen) MyZoomableScreen = Owner().GetComponent<ZoomableScreenNew>();
    if (!MyMovableScreen) MyMovableScreen = Owner().GetComponent<MovableScreenNew>();
    InitPosition = Owner().LocalPosition();
    InitScale = Owner().LocalScale();
}

void ZoomParentNew::OnEnable() {
    Owner().SetLocalPosition(InitPosition);
    Owner().SetLocalScale(InitScale);
}

void ZoomParentNew::ResetZoom() {
    if (MyZoomableScreen) MyZoomableScreen->ResetZoom();
}

} // namespace VX
