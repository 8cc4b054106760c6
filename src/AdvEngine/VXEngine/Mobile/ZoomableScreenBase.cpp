/*
 * Turns the pinch steps of a zoomable object into zoom events that carry the current and the
 * previous zoom. The previous value is kept between steps and read afresh from the object's scale
 * on enabling. When the movable screen reports that its area is recorded, the view is zoomed and
 * centred on the initial rectangle, if there is one. The pinch is subscribed only while enabled,
 * the movable screen from creation to destruction.
 */
#include "AdvEngine/VXEngine/Mobile/ZoomableScreenBase.h"

#include "AdvEngine/VXEngine/Input/ZoomableObject.h"
#include "AdvEngine/VXEngine/Mobile/MovableScreen.h"
#include "AdvEngine/VXEngine/Mobile/MovableScreenNew.h"
#include "AdvEngine/VXEngine/Mobile/ZoomableScreen.h"
#include "AdvEngine/VXEngine/Mobile/ZoomableScreenNew.h"
#include "Engine/Motion/Tween.h"
#include "Engine/Physics/Collider2D.h"

namespace VX {
namespace {

// Half of the reference size below, in the same units; the two have to change together.
constexpr Vec2 kScreenCentre{640, 360};
constexpr Vec2 kReferenceScreen{1280, 720};

} // namespace

template <class Self, class Movable> void ZoomableScreenBase<Self, Movable>::OnCreate() {
    if (!MyZoomable) MyZoomable = Owner().template GetComponent<ZoomableObject>();
    if (MyZoomable) {
        // Every other touch target wins against the pinch.
        MyZoomable->SetDontCheckHit(true);
        MyZoomable->SetPriority(-1000);
        MyZoomable->SetEnabled(!IsScreenZoomLocked);
    }
    prevZoom = Owner().LocalScale().x;
    if (!MyMovableScreen) MyMovableScreen = Owner().template GetComponent<Movable>();
    if (MyMovableScreen) {
        // Subscribed here rather than in OnEnable, so the initial framing also happens if this
        // component is disabled when the movable screen initialises.
        MyMovableScreen->OnMoveScreenInitialized.Add(this, &ZoomableScreenBase::HandleMoveScreenInitialized);
    }
}

template <class Self, class Movable> void ZoomableScreenBase<Self, Movable>::OnDestroy() {
    if (MyMovableScreen) {
        MyMovableScreen->OnMoveScreenInitialized.Remove(this, &ZoomableScreenBase::HandleMoveScreenInitialized);
    }
}

template <class Self, class Movable> void ZoomableScreenBase<Self, Movable>::OnEnable() {
    if (!MyZoomable) MyZoomable = Owner().template GetComponent<ZoomableObject>();
    if (!MyZoomable) return;
    MyZoomable->SetEnabled(!IsScreenZoomLocked);
    MyZoomable->OnZoom.Add(this, &ZoomableScreenBase::HandleZoom);
    // The scale may have changed while no steps were heard; a stale value would give the first
    // step a wrong ratio and make the view jump.
    prevZoom = Owner().LocalScale().x;
}

template <class Self, class Movable> void ZoomableScreenBase<Self, Movable>::OnDisable() {
    // Without a zoomable, OnEnable subscribed to nothing, so there is nothing to undo.
    if (!MyZoomable) return;
    MyZoomable->OnZoom.Remove(this, &ZoomableScreenBase::HandleZoom);
    MyZoomable->SetEnabled(false);
}

template <class Self, class Movable> void ZoomableScreenBase<Self, Movable>::OnFirstFrame() {
    OnZoomScreenInitialized.Raise(&Itself());
}

template <class Self, class Movable>
float ZoomableScreenBase<Self, Movable>::ZoomAfterStep(ZoomableObject& /*zoomable*/) {
    // The zoom is taken to be uniform, so x stands for the whole scale.
    return Owner().LocalScale().x;
}

template <class Self, class Movable>
void ZoomableScreenBase<Self, Movable>::HandleZoom(Ref<ZoomableObject> zoomable, Vec2 centre) {
    const float current = ZoomAfterStep(*zoomable);
    // Stores the new zoom before anyone is told. Steps to 1.5 and then 1.8 from 1 are reported as
    // (1.5, 1) and (1.8, 1.5), so the ratios multiply up to the whole zoom.
    const float previous = std::exchange(prevZoom, current);
    OnZoomScreen.Raise(&Itself(), current, previous, centre);
    // Comes after the event, when the listeners have already handled this step.
    ZoomStepped();
}

// Frames the initial area: the zoom that fits it to the screen, centred on it.
template <class Self, class Movable>
void ZoomableScreenBase<Self, Movable>::HandleMoveScreenInitialized(Ref<Movable> screen) {
    if (!InitialZoomRect || !MyZoomable) return;
    const Bounds area = InitialZoomRect->WorldBounds();
    const Vec3 extents = area.Extents();
    const Vec3 centre = area.Center();
    // Extents are half sizes, hence the doubling. The smaller ratio wins so that the whole
    // rectangle fits: 640 by 180 gives 2 and 4, so the zoom is 2.
    const float zoom = std::min(kReferenceScreen.x / (2 * extents.x), kReferenceScreen.y / (2 * extents.y));
    SceneObject& object = MyZoomable->Owner();
    const Vec3 origin = object.Position();
    // Brings the rectangle's centre to the screen's centre, taking the object to be unzoomed so
    // far. With zoom 2, origin x 640 and centre x 800 the position is 2 * (640 - 800) + 640 = 320;
    // the centre, 160 from the origin, then lands at 320 + 2 * 160 = 640.
    const Vec2 position{zoom * (kScreenCentre.x - centre.x) + origin.x, zoom * (kScreenCentre.y - centre.y) + origin.y};
    MyZoomable->SetZoom({zoom, zoom, 1}, position);
    // The computed position has only x and y; the object's own depth is kept.
    object.SetPosition({position, object.Position().z});
    // Centring a rectangle near the border can uncover part of the area, so the view is pushed
    // back. The movable screen stored its area before raising the event, which makes this call
    // valid here.
    screen->CheckBounds();
}

// The counterpart of ScaleUp. Both start from the scale at the moment of the call, so the pair
// cancels out only if the first tween has finished before the second begins.
template <class Self, class Movable> void ZoomableScreenBase<Self, Movable>::ScaleDown() {
    Tweens::Scale(&Owner(), Owner().LocalScale() / ScaleUnderZoom, ScaleTime);
}

template <class Self, class Movable> void ZoomableScreenBase<Self, Movable>::ScaleUp() {
    Tweens::Scale(&Owner(), Owner().LocalScale() * ScaleUnderZoom, ScaleTime);
}

// Both kinds are instantiated here, where the full types of their movable screens are included.
template class ZoomableScreenBase<ZoomableScreen, MovableScreen>;
template class ZoomableScreenBase<ZoomableScreenNew, MovableScreenNew>;

} // namespace VX
