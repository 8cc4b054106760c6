#include "AdvEngine/VXEngine/Mobile/MovableScreen.h"

#include "AdvEngine/VXEngine/Input/DragableObject.h"
#include "AdvEngine/VXEngine/Mobile/ZoomableScreen.h"
#include "Engine/Physics/Collider2D.h"

ENGINE_TYPE(VX::MovableScreen, Engine::Component, IsScreenMoveLocked, InitializeOnEnable, MyBoxCollider, MyDragable);

namespace VX {
namespace {

/// How far the covered range [low, high] must move along one axis to hold [min, max] again.
float Correction(float min, float max, float low, float high) {
    if (min < low) return min - low;
    if (max > high) return max - high;
    return 0;
}

} // namespace

void MovableScreen::OnCreate() {
    if (!MyBoxCollider) MyBoxCollider = Owner().GetComponent<BoxCollider2D>();
    if (!MyDragable) MyDragable = Owner().GetComponent<DragableObject>();
    if (MyDragable) {
        MyDragable->SetDontCheckHit(true);
        MyDragable->SetPriority(-1000);
    }
    EnableDrag();
}

void MovableScreen::OnFirstFrame() { StartRoutine(InitializeNextFrame()); }

Routine MovableScreen::InitializeNextFrame() {
    co_await NextFrame();
    Initialize();
}

void MovableScreen::OnEnable() {
    if (!MyDragable) MyDragable = Owner().GetComponent<DragableObject>();
    EnableDrag();
    if (MyDragable) {
        MyDragable->OnDragStart.Add(this, &MovableScreen::HandleDragStart);
        MyDragable->OnDragMove.Add(this, &MovableScreen::HandleDragMove);
    }
    if (const Ref<ZoomableScreen> zoomable = Owner().GetComponent<ZoomableScreen>()) {
        followedZoom_ = zoomable;
        zoomable->OnZoomScreen.Add(this, &MovableScreen::HandleZoomScreen);
    }
    if (!isInitialized_ && InitializeOnEnable) Initialize();
}

void MovableScreen::OnDisable() {
    if (MyDragable) {
        MyDragable->OnDragStart.Remove(this, &MovableScreen::HandleDragStart);
        MyDragable->OnDragMove.Remove(this, &MovableScreen::HandleDragMove);
        MyDragable->SetEnabled(false);
    }
    if (followedZoom_) followedZoom_->OnZoomScreen.Remove(this, &MovableScreen::HandleZoomScreen);
    followedZoom_ = nullptr;
}

void MovableScreen::EnableDrag() {
    if (MyDragable) MyDragable->SetEnabled(!IsScreenMoveLocked && !nightVision_);
}

void MovableScreen::NightVisionEnabled(bool enabled) {
    nightVision_ = enabled;
    EnableDrag();
}

void MovableScreen::Initialize() {
    isInitialized_ = true;
    // The view moves with the finger itself, not ahead of it.
    if (MyDragable) MyDragable->DragOffsetInScreen = {0, 0, 0};
    if (!MyBoxCollider) return;
    const Bounds bounds = MyBoxCollider->WorldBounds();
    posMin = bounds.min;
    posMax = bounds.max;
    OnMoveScreenInitialized.Raise(this);
}

void MovableScreen::CheckBounds() {
    if (!MyBoxCollider) return;
    const Bounds bounds = MyBoxCollider->WorldBounds();
    const Vec3 correction{Correction(posMin.x, posMax.x, bounds.min.x, bounds.max.x),
                          Correction(posMin.y, posMax.y, bounds.min.y, bounds.max.y), 0};
    Owner().SetPosition(Owner().Position() + correction);
}

void MovableScreen::HandleDragStart(Ref<DragableObject> /*dragable*/) {
    if (!isInitialized_) Initialize();
}

void MovableScreen::HandleDragMove(Ref<DragableObject> /*dragable*/) {
    CheckBounds();
    OnMoveScreen.Raise(this);
}

// The zoom centre stays where it is on the screen.
void MovableScreen::HandleZoomScreen(Ref<ZoomableScreen> /*screen*/, float current, float previous, Vec2 centre) {
    if (!isInitialized_) Initialize();
    const Vec3 position = Owner().Position();
    const Vec2 moved = centre + (current / previous) * (Vec2(position) - centre);
    Owner().SetPosition({moved, position.z});
    CheckBounds();
}

} // namespace VX
