#include "AdvEngine/VXEngine/Gfx/ZoomableScreenNew.h"

#include "AdvEngine/VXEngine/Gfx/MovableScreenNew.h"
#include "AdvEngine/VXEngine/Input/ZoomableObject.h"

ENGINE_TYPE(VX::ZoomableScreenNew, Engine::Component, IsScreenZoomLocked);

namespace VX {

namespace {

constexpr Vec2 kScreenCentre{640, 360};

} // namespace

void ZoomableScreenNew::OnCreate() {
    myZoomable_ = Owner().GetComponent<ZoomableObject>();
    myMovableScreen_ = Owner().GetComponent<MovableScreenNew>();
    prevZoom_ = Owner().LocalScale().x;
    if (!myZoomable_) return;
    // Every other touch target wins against the full-screen pinch.
    myZoomable_->SetDontCheckHit(true);
    myZoomable_->SetPriority(-1000);
    myZoomable_->SetEnabled(!IsScreenZoomLocked);
    myZoomable_->OnZoom.Add(this, &ZoomableScreenNew::HandleZoom);
}

void ZoomableScreenNew::OnDestroy() {
    if (myZoomable_) myZoomable_->OnZoom.Remove(this, &ZoomableScreenNew::HandleZoom);
}

void ZoomableScreenNew::ResetZoom() {
    if (myZoomable_) myZoomable_->SetZoom(myZoomable_->MinZoom, kScreenCentre);
}

// The pan follows each zoom step, so that the zoom centre stays where it is on the screen.
void ZoomableScreenNew::HandleZoom(Ref<ZoomableObject> zoomable, Vec2 centre) {
    const float current = zoomable->Owner().LocalScale().x;
    const float previous = std::exchange(prevZoom_, current);
    if (myMovableScreen_) myMovableScreen_->ZoomMove(current, previous, centre);
    OnZoomScreen.Raise(this, current, previous, centre);
}

} // namespace VX
