#include "AdvEngine/VXEngine/Mobile/ZoomableScreen.h"

#include "AdvEngine/VXEngine/Input/ZoomableObject.h"
#include "AdvEngine/VXEngine/Mobile/MovableScreen.h"
#include "Engine/Motion/Tween.h"
#include "Engine/Physics/Collider2D.h"

ENGINE_TYPE(VX::ZoomableScreen, Engine::Component, InitialZoomRect, IsScreenZoomLocked, MyZoomable, MyMovableScreen);

namespace VX {
namespace {

constexpr Vec2 kScreenCentre{640, 360};
constexpr Vec2 kReferenceScreen{1280, 720};

} // namespace

void ZoomableScreen::OnCreate() {
    if (!MyZoomable) MyZoomable = Owner().GetComponent<ZoomableObject>();
    if (MyZoomable) {
        MyZoomable->SetDontCheckHit(true);
        MyZoomable->SetPriority(-1000);
        MyZoomable->SetEnabled(!IsScreenZoomLocked);
    }
    prevZoom = Owner().LocalScale().x;
    if (!MyMovableScreen) MyMovableScreen = Owner().GetComponent<MovableScreen>();
    if (MyMovableScreen) {
        MyMovableScreen->OnMoveScreenInitialized.Add(this, &ZoomableScreen::HandleMoveScreenInitialized);
    }
}

void ZoomableScreen::OnDestroy() {
    if (MyMovableScreen) {
        MyMovableScreen->OnMoveScreenInitialized.Remove(this, &ZoomableScreen::HandleMoveScreenInitialized);
    }
}

void ZoomableScreen::OnEnable() {
    if (!MyZoomable) MyZoomable = Owner().GetComponent<ZoomableObject>();
    if (!MyZoomable) return;
    MyZoomable->SetEnabled(!IsScreenZoomLocked);
    MyZoomable->OnZoom.Add(this, &ZoomableScreen::HandleZoom);
    prevZoom = Owner().LocalScale().x;
}

void ZoomableScreen::OnDisable() {
    if (!MyZoomable) return;
    MyZoomable->OnZoom.Remove(this, &ZoomableScreen::HandleZoom);
    MyZoomable->SetEnabled(false);
}

void ZoomableScreen::OnFirstFrame() { OnZoomScreenInitialized.Raise(this); }

void ZoomableScreen::HandleZoom(Ref<ZoomableObject> /*zoomable*/, Vec2 centre) {
    const float current = Owner().LocalScale().x;
    const float previous = std::exchange(prevZoom, current);
    OnZoomScreen.Raise(this, current, previous, centre);
}

// Frames the initial area: the zoom that fits it to the screen, centred on it.
void ZoomableScreen::HandleMoveScreenInitialized(Ref<MovableScreen> screen) {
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

void ZoomableScreen::ScaleDown() { Tweens::Scale(&Owner(), Owner().LocalScale() / ScaleUnderZoom, ScaleTime); }

void ZoomableScreen::ScaleUp() { Tweens::Scale(&Owner(), Owner().LocalScale() * ScaleUnderZoom, ScaleTime); }

} // namespace VX
