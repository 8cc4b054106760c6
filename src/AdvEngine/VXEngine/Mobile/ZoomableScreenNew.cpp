#include "AdvEngine/VXEngine/Mobile/ZoomableScreenNew.h"

#include "AdvEngine/VXEngine/Input/ZoomableObject.h"
#include "AdvEngine/VXEngine/Mobile/MovableScreenNew.h"
#include "Engine/Motion/Tween.h"
#include "Engine/Physics/Collider2D.h"

ENGINE_TYPE(VX::ZoomableScreenNew, Engine::Component, InitialZoomRect, IsScreenZoomLocked, MyZoomable, MyMovableScreen);

namespace VX {
namespace {

constexpr Vec2 kScreenCentre{640, 360};
constexpr Vec2 kReferenceScreen{1280, 720};

} // namespace

void ZoomableScreenNew::OnCreate() {
    if (!MyZoomable) MyZoomable = Owner().GetComponent<ZoomableObject>();
    if (MyZoomable) {
        // Every other touch target wins against the full-screen pinch.
        MyZoomable->SetDontCheckHit(true);
        MyZoomable->SetPriority(-1000);
        MyZoomable->SetEnabled(!IsScreenZoomLocked);
    }
    prevZoom = Owner().LocalScale().x;
    if (!MyMovableScreen) MyMovableScreen = Owner().GetComponent<MovableScreenNew>();
    if (MyMovableScreen) {
        MyMovableScreen->OnMoveScreenInitialized.Add(this, &ZoomableScreenNew::HandleMoveScreenInitialized);
    }
}

void ZoomableScreenNew::OnDestroy() {
    if (MyMovableScreen) {
        MyMovableScreen->OnMoveScreenInitialized.Remove(this, &ZoomableScreenNew::HandleMoveScreenInitialized);
    }
}

void ZoomableScreenNew::OnEnable() {
    if (!MyZoomable) MyZoomable = Owner().GetComponent<ZoomableObject>();
    if (!MyZoomable) return;
    MyZoomable->SetEnabled(!IsScreenZoomLocked);
    MyZoomable->OnZoom.Add(this, &ZoomableScreenNew::HandleZoom);
    prevZoom = Owner().LocalScale().x;
}

void ZoomableScreenNew::OnDisable() {
    if (!MyZoomable) return;
    MyZoomable->OnZoom.Remove(this, &ZoomableScreenNew::HandleZoom);
    MyZoomable->SetEnabled(false);
}

void ZoomableScreenNew::OnFirstFrame() { OnZoomScreenInitialized.Raise(this); }

void ZoomableScreenNew::ResetZoom() {
    if (MyZoomable) MyZoomable->SetZoom(MyZoomable->MinZoom, kScreenCentre);
}

// A movable screen that does not follow the steps still covers less or more with each: its bounds are kept anyway,
// so that a pan made while zoomed never leaves the view off the picture once zoomed out.
void ZoomableScreenNew::HandleZoom(Ref<ZoomableObject> zoomable, Vec2 centre) {
    const float current = zoomable->Owner().LocalScale().x;
    const float previous = std::exchange(prevZoom, current);
    OnZoomScreen.Raise(this, current, previous, centre);
    if (MyMovableScreen && !MyMovableScreen->FollowsZoom()) MyMovableScreen->KeepBoundsAfterZoom();
}

// Frames the initial area: the zoom that fits it to the screen, centred on it.
void ZoomableScreenNew::HandleMoveScreenInitialized(Ref<MovableScreenNew> screen) {
    if (!InitialZoomRect || !MyZoomable) return;
    const Bounds area = InitialZoomRect->WorldBounds();
    const Vec3 extents = area.Extents();
    const Vec3 centre = area.Center();
    const float zoom = std::min(kReferenceScreen.x / (2 * extents.x), kReferenceScreen.y / (2 * extents.y));
    SceneObject& object = MyZoomable->Owner();
    const Vec3 origin = object.Position();
    const Vec2 position{zoom * (kScreenCentre.x - centre.x) + origin.x, zoom * (kScreenCentre.y - centre.y) + origin.y};
    MyZoomable->SetZoom({zoom, zoom, 1}, position);
    object.SetPosition({position, object.Position().z});
    screen->CheckBounds();
}

void ZoomableScreenNew::ScaleDown() { Tweens::Scale(&Owner(), Owner().LocalScale() / ScaleUnderZoom, ScaleTime); }

void ZoomableScreenNew::ScaleUp() { Tweens::Scale(&Owner(), Owner().LocalScale() * ScaleUnderZoom, ScaleTime); }

} // namespace VX
