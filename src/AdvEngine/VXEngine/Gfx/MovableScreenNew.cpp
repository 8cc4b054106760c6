/*
 * Keeps an object that is panned and zoomed from uncovering the area behind it. The collider's
 * world bounds are recorded as the area to cover; each zoom step then shifts the object about the
 * zoom centre and pushes it back where an edge has come inside that area.
 */
#include "AdvEngine/VXEngine/Gfx/MovableScreenNew.h"

#include "AdvEngine/VXEngine/Input/DragableObject.h"
#include "Engine/Physics/Collider2D.h"

ENGINE_TYPE(VX::MovableScreenNew, Engine::Component, IsScreenMoveLocked);

namespace VX {

namespace {

/// How far the covered range [low, high] must move along one axis to hold [min, max] again.
float Correction(float min, float max, float low, float high) {
    // An area of 0 to 10 and a range of 2 to 14 give -2, which moves the range to 0 to 12. One
    // side is corrected per call, so both ends hold only if the range is at least as wide as the
    // area.
    if (min < low) return min - low;
    if (max > high) return max - high;
    return 0;
}

} // namespace

void MovableScreenNew::OnCreate() {
    myBoxCollider_ = Owner().GetComponent<BoxCollider2D>();
    myDragable_ = Owner().GetComponent<DragableObject>();
    if (myDragable_) {
        myDragable_->SetDontCheckHit(true);
        myDragable_->SetPriority(-1000);
        myDragable_->ReturnBack = false;
        myDragable_->SetEnabled(!IsScreenMoveLocked);
    }
    initPos_ = Owner().Position();
}

void MovableScreenNew::OnFirstFrame() { Initialize(); }

void MovableScreenNew::Initialize() {
    isInitialized_ = true;
    if (!myBoxCollider_) return;
    const Bounds bounds = myBoxCollider_->WorldBounds();
    posMin_ = bounds.min;
    posMax_ = bounds.max;
}

void MovableScreenNew::CheckBounds() {
    if (!myBoxCollider_) return;
    const Bounds bounds = myBoxCollider_->WorldBounds();
    const Vec3 correction{Correction(posMin_.x, posMax_.x, bounds.min.x, bounds.max.x),
                          Correction(posMin_.y, posMax_.y, bounds.min.y, bounds.max.y), 0};
    Owner().SetPosition(Owner().Position() + correction);
}

void MovableScreenNew::ZoomMove(float current, float previous, Vec2 centre) {
    if (!isInitialized_) Initialize();
    const Vec3 position = Owner().Position();
    // With the centre at 100, the object at 300 and a zoom from 1 to 2, the object goes to 100 + 2
    // * 200 = 500. The previous zoom must not be 0.
    const Vec2 moved = centre + (current / previous) * (Vec2(position) - centre);
    Owner().SetPosition({moved, position.z});
    CheckBounds();
    OnMoveScreenByZoom.Raise(this);
}

} // namespace VX
