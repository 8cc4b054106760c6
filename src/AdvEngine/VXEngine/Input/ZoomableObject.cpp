/*
 * Adds or subtracts a pinch step on all axes of the object's local scale, clamps the result and
 * then reports it together with the zoom centre.
 */
#include "AdvEngine/VXEngine/Input/ZoomableObject.h"

#include "AdvEngine/VXEngine/Input/CameraUtilities.h"

#include "Engine/Graphics/Camera.h"

#include <glm/common.hpp>

ENGINE_TYPE(VX::ZoomableObject, VX::GestureObjectBase, ZoomSpeed, MinZoom, MaxZoom);

namespace VX {

bool ZoomableObject::ZoomStart(Vec2 /*startPosition*/, Vec2 /*position*/) { return true; }

void ZoomableObject::ZoomEnd(Vec2 /*startPosition*/, Vec2 /*position*/) {}

void ZoomableObject::ZoomIn(float pinchDelta, Vec2 startPosition, Vec2 /*position*/) {
    SetZoom(Owner().LocalScale() - Vec3(ZoomSpeed * pinchDelta), ZoomCentre(startPosition));
}

void ZoomableObject::ZoomOut(float pinchDelta, Vec2 startPosition, Vec2 /*position*/) {
    SetZoom(Owner().LocalScale() + Vec3(ZoomSpeed * pinchDelta), ZoomCentre(startPosition));
}

Vec2 ZoomableObject::ZoomCentre(Vec2 startPosition) {
    if (!mCamera) mCamera = CameraUtilities::FindObjectRenderCamera(&Owner());
    if (!mCamera) return startPosition;
    return Vec2(mCamera->ScreenToWorld(Vec3(startPosition, 0)));
}

void ZoomableObject::SetZoom(Vec3 scale, Vec2 zoomPosition) {
    // With the default bounds, scale 2.9 and a ZoomOut delta of 20 at speed 0.01 give 3.1, which
    // is stored as 3.
    Owner().SetLocalScale(glm::min(glm::max(scale, MinZoom), MaxZoom));
    // Both events come after the new scale is set, the broadcast before the object's own.
    OnZoomBroadcast.Raise(this, zoomPosition);
    OnZoom.Raise(this, zoomPosition);
}

} // namespace VX
