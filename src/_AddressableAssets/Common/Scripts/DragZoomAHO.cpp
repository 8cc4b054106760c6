/*
 * Opens a close-up in the middle of a drag and moves the dragged object between the main location
 * and the close-up. Three handlers, subscribed only while the component is enabled, carry this
 * out: a drag's start may shut the open close-up, its moves test the object against the zone until
 * one opens, and its end puts the object back. The drag broadcasts are shared by all draggable
 * objects, so names decide which drags matter. Derived classes supply the zone and the names, or
 * override the hooks for several zones.
 */
#include "_AddressableAssets/Common/Scripts/DragZoomAHO.h"

#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionMB.h"
#include "AdvEngine/VXEngine/Input/DragableObject.h"
#include "Engine/Graphics/Camera.h"
#include "_AddressableAssets/Common/Scripts/qvCommon.h"

ENGINE_TYPE(QV1::DragZoomAHO, Minigames::AHOController);

namespace QV1 {
namespace {

/// The name of the zone, after its action, that shuts a close-up.
constexpr std::string_view kCloseZoom = "Close_Zoom";

// An empty name matches nothing, so a scene that names no opener does not react to an unnamed
// object.
bool Named(Ref<DragableObject> dragable, std::string_view name) {
    return !name.empty() && dragable && dragable->Owner().Name() == name;
}

} // namespace

void DragZoomAHO::CloseOpenZoom() {
    // The loop walks a copy, so the list may change while an action runs.
    for (const Ref<advActionMB>& zone : std::vector(advActionMB::GetActionsMBList())) {
        if (!zone || !zone->IsActiveAndEnabled() || zone->ZoneName() != kCloseZoom) continue;
        if (const Ref<advAction> action = zone->Action()) action->OnExecuted();
        return;
    }
}

void DragZoomAHO::OnEnable() {
    AHOController::OnEnable();
    DragableObject::OnDragStartBroadcast.Add(this, &DragZoomAHO::HandleDragStart);
    DragableObject::OnDragMoveBroadcast.Add(this, &DragZoomAHO::HandleDragMove);
    DragableObject::OnDragEndBroadcast.Add(this, &DragZoomAHO::HandleDragEnd);
    // The testers are rebuilt on each enable from the zone that ZoomZone() returns at that moment.
    BuildHitTesters();
}

void DragZoomAHO::OnDisable() {
    AHOController::OnDisable();
    DragableObject::OnDragStartBroadcast.Remove(this, &DragZoomAHO::HandleDragStart);
    DragableObject::OnDragMoveBroadcast.Remove(this, &DragZoomAHO::HandleDragMove);
    DragableObject::OnDragEndBroadcast.Remove(this, &DragZoomAHO::HandleDragEnd);
}

void DragZoomAHO::BuildHitTesters() { zoomTester_ = BuildHitTester(ZoomZone(), "the close-up zone"); }

std::optional<HitTester> DragZoomAHO::BuildHitTester(Ref<advActionMB> zone, std::string_view field) const {
    if (!zone) {
        // The error appears when the testers are built; later drags find no tester in
        // OpenZoomUnder and quietly open nothing.
        Log::Error(Owner().Name() + ": " + std::string(field) + " is not set; no close-up opens under a drag", this);
        return std::nullopt;
    }
    return HitTester(&zone->Owner(), nullptr, nullptr);
}

bool DragZoomAHO::IsCloser(std::string_view name) const { return !name.empty() && name == Names().closer; }

bool DragZoomAHO::IsPutBack(std::string_view name) const { return !name.empty() && name == Names().opener; }

void DragZoomAHO::DragMove(Ref<DragableObject> dragable) {
    if (Named(dragable, Names().opener)) OpenZoomUnder(dragable, ZoomZone(), zoomTester_);
}

bool DragZoomAHO::OpenZoomUnder(Ref<DragableObject> dragable, Ref<advActionMB> zone, std::optional<HitTester>& tester) {
    if (!tester || !zone) return false;
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return false;
    // The test uses the object's own position on the screen, not the pointer's, so an object held
    // off its centre opens the close-up when its origin reaches the zone.
    const Vec2 screen(camera->WorldToScreen(dragable->Owner().Position()));
    const Ref<advAction> action = zone->Action();
    if (!tester->HitTest(screen, 0) || !action) return false;
    action->OnExecuted();
    // Set only after a hit, so a miss is tried again on the next move, while a hit stops further
    // tests for this drag.
    bZoomOpened = true;
    qvCommon::MoveObjectFromMainLocationToZoom(&dragable->Owner());
    return true;
}

void DragZoomAHO::HandleDragStart(Ref<DragableObject> dragable) {
    if (dragable && IsCloser(dragable->Owner().Name())) CloseOpenZoom();
    // Any drag start re-arms the opening, whichever object is dragged.
    bZoomOpened = false;
}

void DragZoomAHO::HandleDragMove(Ref<DragableObject> dragable) {
    if (bZoomOpened || !dragable) return;
    DragMove(dragable);
}

void DragZoomAHO::HandleDragEnd(Ref<DragableObject> dragable) {
    // This goes by name alone: an opener is put back at the end of its drag even if no close-up
    // opened.
    if (dragable && IsPutBack(dragable->Owner().Name())) qvCommon::MoveObjectFromZoomToMainLocation(&dragable->Owner());
}

} // namespace QV1
