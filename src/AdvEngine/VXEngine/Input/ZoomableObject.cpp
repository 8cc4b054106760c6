#include "AdvEngine/VXEngine/Input/ZoomableObject.h"

#include <glm/common.hpp>

ENGINE_TYPE(VX::ZoomableObject, VX::GestureObjectBase, ZoomSpeed, MinZoom, MaxZoom);

namespace VX {

void ZoomableObject::ZoomIn(float pinchDelta, Vec2 /*startPosition*/, Vec2 position) {
    SetZoom(Owner().LocalScale() - Vec3(ZoomSpeed * pinchDelta), position);
}

void ZoomableObject::ZoomOut(float pinchDelta, Vec2 /*startPosition*/, Vec2 position) {
    SetZoom(Owner().LocalScale() + Vec3(ZoomSpeed * pinchDelta), position);
}

void ZoomableObject::SetZoom(Vec3 scale, Vec2 zoomPosition) {
    Owner().SetLocalScale(glm::min(glm::max(scale, MinZoom), MaxZoom));
    OnZoomBroadcast.Raise(this, zoomPosition);
    OnZoom.Raise(this, zoomPosition);
}

} // namespace VX
