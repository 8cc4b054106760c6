/*
 * Pans an object by drag and by zoom steps while its box collider keeps covering a fixed area.
 * Initialize records that area from the collider's world bounds; it runs on enabling, a frame
 * after the first one, or at the first drag or zoom step that finds it not done. From then on each
 * step moves the object, CheckBounds pushes it back, and the kind's own hook reports the move.
 * Drag and zoom events are subscribed between OnEnable and OnDisable, while the lock and night
 * vision together decide whether the draggable is on.
 */
#include "AdvEngine/VXEngine/Mobile/MovableScreenBase.h"

#include "AdvEngine/VXEngine/Input/DragableObject.h"
#include "AdvEngine/VXEngine/Mobile/MovableScreen.h"
#include "AdvEngine/VXEngine/Mobile/MovableScreenNew.h"
#include "AdvEngine/VXEngine/Mobile/ZoomableScreen.h"
#include "AdvEngine/VXEngine/Mobile/ZoomableScreenNew.h"
#include "Engine/Physics/Collider2D.h"

namespace VX {
namespace {

/// How far the covered range [low, high] must move along one axis to hold [min, max] again.
float Correction(float min, float max, float low, float high) {
    // Keeping [0, 1280] with a covered range of [100, 1380] gives 0 - 100 = -100, which brings the
    // low edge back to 0. Only one end is corrected per call, so this relies on the covered range
    // being at least as wide as the area.
    if (min < low) return min - low;
    if (max > high) return max - high;
    return 0;
}

} // namespace

template <class Self, class Zoomable> void MovableScreenBase<Self, Zoomable>::OnCreate() {
    // A collider or draggable that is already assigned wins; the lookup on the own object only
    // fills gaps.
    if (!MyBoxCollider) MyBoxCollider = Owner().template GetComponent<BoxCollider2D>();
    if (!MyDragable) MyDragable = Owner().template GetComponent<DragableObject>();
    if (MyDragable) {
        // Every other touch target wins against the pan.
        MyDragable->SetDontCheckHit(true);
        MyDragable->SetPriority(-1000);
    }
    EnableDrag();
}

template <class Self, class Zoomable> void MovableScreenBase<Self, Zoomable>::OnFirstFrame() {
    StartRoutine(InitializeNextFrame());
}

template <class Self, class Zoomable> Routine MovableScreenBase<Self, Zoomable>::InitializeNextFrame() {
    // Initialize then runs even if an enable, a drag or a zoom step has already done it: the area
    // is taken again from the current bounds and the event is raised once more.
    co_await NextFrame();
    Initialize();
}

template <class Self, class Zoomable> void MovableScreenBase<Self, Zoomable>::OnEnable() {
    if (!MyDragable) MyDragable = Owner().template GetComponent<DragableObject>();
    EnableDrag();
    if (MyDragable) {
        MyDragable->OnDragStart.Add(this, &MovableScreenBase::HandleDragStart);
        MyDragable->OnDragMove.Add(this, &MovableScreenBase::HandleDragMove);
    }
    if (const Ref<Zoomable> zoomable = Owner().template GetComponent<Zoomable>()) {
        // Remembered so that OnDisable unsubscribes from this same object, and so that FollowsZoom
        // is true only while subscribed.
        followedZoom_ = zoomable;
        zoomable->OnZoomScreen.Add(this, &MovableScreenBase::HandleZoomScreen);
    }
    if (!isInitialized_ && InitializeOnEnable) Initialize();
}

// Mirrors OnEnable: each subscription made there is removed here, so a disabled screen no longer
// reacts to drags or zoom steps.
template <class Self, class Zoomable> void MovableScreenBase<Self, Zoomable>::OnDisable() {
    if (MyDragable) {
        MyDragable->OnDragStart.Remove(this, &MovableScreenBase::HandleDragStart);
        MyDragable->OnDragMove.Remove(this, &MovableScreenBase::HandleDragMove);
        MyDragable->SetEnabled(false);
    }
    if (followedZoom_) followedZoom_->OnZoomScreen.Remove(this, &MovableScreenBase::HandleZoomScreen);
    followedZoom_ = nullptr;
}

template <class Self, class Zoomable> void MovableScreenBase<Self, Zoomable>::EnableDrag() {
    // Either switch alone keeps the drag off. Changing `IsScreenMoveLocked` has no effect by
    // itself until this runs again, on enabling or on a night-vision change.
    if (MyDragable) MyDragable->SetEnabled(!IsScreenMoveLocked && !nightVision_);
}

template <class Self, class Zoomable> void MovableScreenBase<Self, Zoomable>::NightVisionEnabled(bool enabled) {
    nightVision_ = enabled;
    EnableDrag();
}

template <class Self, class Zoomable> void MovableScreenBase<Self, Zoomable>::Initialize() {
    // Set before the event below, so that a listener whose zoom leads back into ZoomMove does not
    // start initialising again.
    isInitialized_ = true;
    // The view moves with the finger itself, not ahead of it.
    if (MyDragable) MyDragable->DragOffsetInScreen = {0, 0, 0};
    // Without a collider there is no area to keep: the event is not raised and CheckBounds does
    // nothing, but the screen still counts as initialised.
    if (!MyBoxCollider) return;
    const Bounds bounds = MyBoxCollider->WorldBounds();
    posMin = bounds.min;
    posMax = bounds.max;
    // Raised after both corners are stored, because a listener may call CheckBounds at once, as
    // ZoomableScreenBase does.
    OnMoveScreenInitialized.Raise(&Itself());
}

template <class Self, class Zoomable> void MovableScreenBase<Self, Zoomable>::CheckBounds() {
    if (!MyBoxCollider) return;
    const Bounds bounds = MyBoxCollider->WorldBounds();
    const Vec3 correction{Correction(posMin.x, posMax.x, bounds.min.x, bounds.max.x),
                          Correction(posMin.y, posMax.y, bounds.min.y, bounds.max.y), 0};
    Owner().SetPosition(Owner().Position() + correction);
}

template <class Self, class Zoomable>
void MovableScreenBase<Self, Zoomable>::HandleDragStart(Ref<DragableObject> /*dragable*/) {
    // A drag can begin before the delayed initialisation; the area has to be recorded before the
    // drag moves the collider.
    if (!isInitialized_) Initialize();
}

template <class Self, class Zoomable>
void MovableScreenBase<Self, Zoomable>::HandleDragMove(Ref<DragableObject> /*dragable*/) {
    CheckBounds();
    MovedByPlayer();
}

template <class Self, class Zoomable>
void MovableScreenBase<Self, Zoomable>::HandleZoomScreen(Ref<Zoomable> /*screen*/, float current, float previous,
                                                         Vec2 centre) {
    ZoomMove(current, previous, centre);
}

template <class Self, class Zoomable>
void MovableScreenBase<Self, Zoomable>::ZoomMove(float current, float previous, Vec2 centre) {
    if (!isInitialized_) Initialize();
    const Vec3 position = Owner().Position();
    // Scales the distance from the centre by the zoom ratio, so the point under the centre stays
    // put. With the centre at x 640, the object at 700 and a step from 1 to 2, the result is 640 +
    // 2 * 60 = 760. `previous` must not be 0.
    const Vec2 moved = centre + (current / previous) * (Vec2(position) - centre);
    Owner().SetPosition({moved, position.z});
    CheckBounds();
    MovedByZoom();
}

template <class Self, class Zoomable> void MovableScreenBase<Self, Zoomable>::KeepBoundsAfterZoom() {
    if (!isInitialized_) Initialize();
    CheckBounds();
    MovedByZoom();
}

// The template bodies live in this source, so each pair of screen kinds needs its own
// instantiation here, matching the extern declaration in its header.
template class MovableScreenBase<MovableScreen, ZoomableScreen>;
template class MovableScreenBase<MovableScreenNew, ZoomableScreenNew>;

} // namespace VX
