#include "AdvEngine/VXEngine/Mobile/MovableScreenNew.h"

#include "AdvEngine/VXEngine/Input/CameraUtilities.h"
#include "AdvEngine/VXEngine/Input/DragableObject.h"
#include "AdvEngine/VXEngine/Mobile/ZoomableScreenNew.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Physics/Collider2D.h"

ENGINE_TYPE(VX::MovableScreenNew, Engine::Component, IsScreenMoveLocked, InitializeOnEnable, MyBoxCollider, MyDragable);

namespace VX {
namespace {

/// How far the covered range [low, high] must move along one axis to hold [min, max] again.
float Correction(float min, float max, float low, float high) {
    if (min < low) return min - low;
    if (max > high) return max - high;
    return 0;
}

} // namespace

void MovableScreenNew::OnCreate() {
    if (!MyBoxCollider) MyBoxCollider = Owner().GetComponent<BoxCollider2D>();
    if (!MyDragable) MyDragable = Owner().GetComponent<DragableObject>();
    if (MyDragable) {
        // Every other touch target wins against the full-screen pan.
        MyDragable->SetDontCheckHit(true);
        MyDragable->SetPriority(-1000);
        MyDragable->ReturnBack = false;
    }
    EnableDrag();
    initPos = Owner().Position();
    mCamera = CameraUtilities::FindObjectRenderCamera(&Owner());
}

void MovableScreenNew::OnFirstFrame() { StartRoutine(InitializeNextFrame()); }

Routine MovableScreenNew::InitializeNextFrame() {
    co_await NextFrame();
    Initialize();
}

void MovableScreenNew::OnEnable() {
    if (!MyDragable) MyDragable = Owner().GetComponent<DragableObject>();
    EnableDrag();
    if (MyDragable) {
        MyDragable->OnDragStart.Add(this, &MovableScreenNew::HandleDragStart);
        MyDragable->OnDragMove.Add(this, &MovableScreenNew::HandleDragMove);
    }
    if (const Ref<ZoomableScreenNew> zoomable = Owner().GetComponent<ZoomableScreenNew>()) {
        followedZoom_ = zoomable;
        zoomable->OnZoomScreen.Add(this, &MovableScreenNew::HandleZoomScreen);
    }
    if (!isInitialized_ && InitializeOnEnable) Initialize();
}

void MovableScreenNew::OnDisable() {
    if (MyDragable) {
        MyDragable->OnDragStart.Remove(this, &MovableScreenNew::HandleDragStart);
        MyDragable->OnDragMove.Remove(this, &MovableScreenNew::HandleDragMove);
        MyDragable->SetEnabled(false);
    }
    if (followedZoom_) followedZoom_->OnZoomScreen.Remove(this, &MovableScreenNew::HandleZoomScreen);
    followedZoom_ = nullptr;
}

void MovableScreenNew::EnableDrag() {
    if (MyDragable) MyDragable->SetEnabled(!IsScreenMoveLocked && !nightVision_);
}

void MovableScreenNew::NightVisionEnabled(bool enabled) {
    nightVision_ = enabled;
    EnableDrag();
}

void MovableScreenNew::Initialize() {
    isInitialized_ = true;
    // The view moves with the finger itself, not ahead of it.
    if (MyDragable) MyDragable->DragOffsetInScreen = {0, 0, 0};
    if (!MyBoxCollider) return;
    const Bounds bounds = MyBoxCollider->WorldBounds();
    posMin = bounds.min;
    posMax = bounds.max;
    OnMoveScreenInitialized.Raise(this);
}

void MovableScreenNew::CheckBounds() {
    if (!MyBoxCollider) return;
    const Bounds bounds = MyBoxCollider->WorldBounds();
    const Vec3 correction{Correction(posMin.x, posMax.x, bounds.min.x, bounds.max.x),
                          Correction(posMin.y, posMax.y, bounds.min.y, bounds.max.y), 0};
    Owner().SetPosition(Owner().Position() + correction);
}

void MovableScreenNew::HandleDragStart(Ref<DragableObject> /*dragable*/) {
    if (!isInitialized_) Initialize();
}

void MovableScreenNew::HandleDragMove(Ref<DragableObject> /*dragable*/) {
    CheckBounds();
    OnMoveScreenByPlayer.Raise(this);
}

void MovableScreenNew::HandleZoomScreen(Ref<ZoomableScreenNew> /*screen*/, float current, float previous, Vec2 centre) {
    ZoomMove(current, previous, centre);
}

void MovableScreenNew::ZoomMove(float current, float previous, Vec2 centre) {
    if (!isInitialized_) Initialize();
    const Vec3 position = Owner().Position();
    const Vec2 moved = centre + (current / previous) * (Vec2(position) - centre);
    Owner().SetPosition({moved, position.z});
    CheckBounds();
    OnMoveScreenByZoom.Raise(this);
}

void MovableScreenNew::KeepBoundsAfterZoom() {
    if (!isInitialized_) Initialize();
    CheckBounds();
    OnMoveScreenByZoom.Raise(this);
}

} // namespace VX
