// The gesture manager's captures: drags and turns per finger, tap-to-take, and drops on drop zones.

#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionMB.h"
#include "AdvEngine/AdventureEngine/Inventory/advInventoryItemVisual.h"
#include "AdvEngine/Minigames/Interface/MinigameInventoryZone.h"
#include "AdvEngine/VXEngine/Application/vxApplication.h"
#include "AdvEngine/VXEngine/Input/CameraUtilities.h"
#include "AdvEngine/VXEngine/Input/DragableObject.h"
#include "AdvEngine/VXEngine/Input/DropZone.h"
#include "AdvEngine/VXEngine/Input/GestureComparers.h"
#include "AdvEngine/VXEngine/Input/GestureManager.h"
#include "AdvEngine/VXEngine/Input/LongTouchObject.h"
#include "AdvEngine/VXEngine/Input/PlayerCursor.h"
#include "AdvEngine/VXEngine/Input/RotateObject.h"
#include "AdvEngine/VXEngine/Input/vxInputManager.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/Renderer.h"
#include "Engine/UI/Image.h"

#include <algorithm>

namespace VX {

namespace {

// An object without a scene root counts as not paused, so its zone still takes drops.
bool IsScenePaused(const Component& object) {
    const Ref<RootObject> root = ScenesLoader::GetSceneRoot(&object.Owner());
    return root && vxApplication::IsPause(root);
}

/// An important action of the zone that is waiting for an item.
bool WaitsForItem(const Ref<Adv::advActionMB>& zone) {
    // Asks for an action that matters to the game, can run now, has not run yet and uses an item.
    // WrongUse picks the answering zone by this test.
    if (!zone) return false;
    const Ref<Adv::advAction> action = zone->Action();
    return action && (action->IsImportant() || action->IsLowImportant()) && action->CanExecute() &&
           !action->GetExecuted() && action->UseItem();
}

} // namespace

void GestureManager::AddCapturedObject(Ref<GestureObjectBase> object, int finger) {
    // try_emplace keeps the first capture of a finger: while finger 0 holds one object, a second
    // object added for it is ignored. RemoveCapturedObject has to come first to change it.
    if (object) capturedObjects_.try_emplace(finger, object);
}

void GestureManager::RemoveCapturedObject(int finger) { capturedObjects_.erase(finger); }

Ref<GestureObjectBase> GestureManager::GetCapturedObject(int finger) const {
    const auto captured = capturedObjects_.find(finger);
    return captured == capturedObjects_.end() ? nullptr : captured->second;
}

Ref<DragableObject> GestureManager::GetCapturedClickClick() const {
    // The map is ordered by finger, so with several carried objects the one on the lowest finger
    // is returned.
    for (const auto& [finger, captured] : capturedObjects_) {
        if (const Ref<DragableObject> dragable = captured.As<DragableObject>(); dragable && dragable->IsClickClick()) {
            return dragable;
        }
    }
    return nullptr;
}

bool GestureManager::IsObjectCaptured(Ref<GestureObjectBase> object) const {
    return std::ranges::any_of(capturedObjects_, [&](const auto& entry) { return entry.second == object; });
}

bool GestureManager::IsObjectCaptured(std::string_view name) const {
    // Looks through the list of dragables and their DragStarted flag, not through the capture map,
    // so a captured RotateObject is not found by name.
    return std::ranges::any_of(DragableObject::mDragableList(), [&](const Ref<DragableObject>& dragable) {
        return dragable && dragable->Owner().Name() == name && dragable->DragStarted;
    });
}

// Starts.

bool GestureManager::CheckBeforeDrag(Ref<DragableObject> object, bool clickClick) {
    // Not a pure query: on touch screens it can end the drag of the carried item, and that drop
    // may run zone handlers. Call it only when a drag is really about to start.
    if (capturedObjects_.empty()) return true;
    // The mouse and the gamepad drag one object at a time.
    if (!IsTouchActive()) return false;
    const Ref<DragableObject> carried = GetCapturedObject(0).As<DragableObject>();
    if (!carried || !carried->IsClickClick() || clickClick) return false;
    // A finger drag on a touch screen puts the carried item down first.
    if (carried != object) DragEnd(carried, 0, /*dropOnZone=*/true);
    return true;
}

bool GestureManager::DragStart(Ref<DragableObject> object, int finger, Vec2 position, Vec2 startPosition,
                               bool clickClick, bool manual) {
    if (!object || !CheckBeforeDrag(object, clickClick) || object->LongTouchBeforeDrag) return false;
    // A finger that holds a long touch cannot drag as well. OnTouchMoveStart therefore drops the
    // long touch before it tries to start a drag.
    if (longTouchObjects_.contains(finger)) return false;
    if (!object->DragStart(Vec3(position, 0), Vec3(startPosition, 0), clickClick, manual)) return false;
    // The capture is recorded only after the object has agreed to the drag, so a refusal leaves no
    // entry behind for the finger.
    AddCapturedObject(object, finger);
    if (IsPointerOrGamepadActive() && object->HideCursorIcon) PlayerCursor::SetVisible(false, &object->Owner());
    return true;
}

bool GestureManager::RotateStart(Ref<RotateObject> object, int finger, Vec2 position, bool clickClick) {
    // Turns skip CheckBeforeDrag, so one can start while another finger already holds something.
    if (!object || !object->RotateByDragStart(position, clickClick)) return false;
    AddCapturedObject(object, finger);
    return true;
}

void GestureManager::StartDragOrRotate(Vec2 startPosition, Vec2 position, int finger) {
    // Objects are picked where the finger went down, not where it is now, since it has already
    // moved by the time a drag is recognised. An object that refuses passes the touch on to the
    // next in the list, and the first to accept ends the search.
    for (const Ref<GestureObjectBase>& object : SelectObjects(startPosition, ObjectSelectType::dragable)) {
        if (const Ref<DragableObject> dragable = object.As<DragableObject>()) {
            if (DragStart(dragable, finger, position, startPosition, /*clickClick=*/false, /*manual=*/false)) return;
        } else if (const Ref<RotateObject> rotate = object.As<RotateObject>()) {
            if (RotateStart(rotate, finger, position, /*clickClick=*/false)) return;
        }
    }
}

// The hub's moves.

void GestureManager::OnTouchMoveStart(Vec2 startPosition, Vec2 position, int finger) {
    if (IsExtraFinger(finger)) return;
    // The movement ends a pending long touch even when gameplay is locked or drags are off,
    // because this runs before both checks. The entry is erased before TouchUp, so a handler that
    // touches the map meets no stale iterator, and the local reference still reaches the object.
    if (const auto longTouch = longTouchObjects_.find(finger); longTouch != longTouchObjects_.end()) {
        const Ref<LongTouchObject> object = longTouch->second;
        longTouchObjects_.erase(longTouch);
        if (object) object->TouchUp(Vec3(position, 0), Vec3(startPosition, 0));
    }
    if (IsGameplayLocked() || !bDragEnabled) return;
    StartDragOrRotate(startPosition, position, finger);
}

void GestureManager::OnTouchMove(Vec2 /*startPosition*/, Vec2 position, int finger) {
    // The pointer position is stored before the lock check, so it follows the finger even while
    // gameplay is locked.
    if (const Ref<vxInputManager> input = vxInputManager::Instance()) input->SetMousePosition(Vec3(position, 0));
    if (IsGameplayLocked()) return;
    const Ref<GestureObjectBase> captured = GetCapturedObject(finger);
    if (const Ref<DragableObject> dragable = captured.As<DragableObject>()) {
        // Click-click objects are left out here because Drag_ClickClick moves them from the
        // pointer position.
        if (!dragable->IsClickClick()) dragable->DragMove(Vec3(position, 0));
    } else if (const Ref<RotateObject> rotate = captured.As<RotateObject>()) {
        if (!rotate->IsClickClick()) rotate->RotateByDrag(position);
    }
}

void GestureManager::OnTouchMoveEnd(Vec2 /*startPosition*/, Vec2 /*position*/, int finger) {
    // There is no lock check here: a finger lifted while gameplay is locked must still release its
    // object, or the capture would stay in the map and block later drags. Click-click objects
    // survive the release and stay carried.
    const Ref<GestureObjectBase> captured = GetCapturedObject(finger);
    if (const Ref<DragableObject> dragable = captured.As<DragableObject>()) {
        if (!dragable->IsClickClick()) DragEnd(dragable, finger, /*dropOnZone=*/true);
    } else if (const Ref<RotateObject> rotate = captured.As<RotateObject>()) {
        if (!rotate->IsClickClick()) RotateEnd(rotate, finger);
    }
}

void GestureManager::Drag_ClickClick() {
    // Only finger 0 is looked at, so a click-click object captured under another finger would not
    // follow the pointer.
    const Ref<GestureObjectBase> captured = GetCapturedObject(0);
    if (!captured) return;
    const Ref<vxInputManager> input = vxInputManager::Instance();
    if (!input) return;
    const Vec3 pointer = input->GetMousePosition();
    if (const Ref<DragableObject> dragable = captured.As<DragableObject>()) {
        if (dragable->IsClickClick()) dragable->DragMove(pointer);
    } else if (const Ref<RotateObject> rotate = captured.As<RotateObject>()) {
        if (rotate->IsClickClick()) rotate->RotateByDrag(Vec2(pointer));
    }
}

// Ends.

Vec3 GestureManager::DropPoint(Ref<DragableObject> object, std::optional<Vec2> dropPosition) const {
    // Chooses between a point and NoDropPoint, which makes TryDropOnZone test the object itself
    // against the zones. On touch a click-click item uses the given drop position, if there is
    // one. Otherwise the object's CursorPoint is projected to the screen, which needs both that
    // point and a camera.
    if (IsTouchActive() && object->IsClickClick()) return dropPosition ? Vec3(*dropPosition, 0) : NoDropPoint;
    if (!object->CursorPoint) return NoDropPoint;
    const Ref<Camera> camera = CameraUtilities::FindObjectCamera(&object->Owner());
    if (!camera) return NoDropPoint;
    Vec3 point = camera->WorldToScreen(object->CursorPoint->Position());
    point.z = 0;
    return point;
}

bool GestureManager::IsDragContinue(Ref<DragableObject> object) const {
    if (!object || !object->Owner().IsActiveInHierarchy()) return false;
    // On touch a plain finger drag ends on release even if DragContinue is set; with a mouse or
    // gamepad the flag alone decides.
    if (IsTouchActive()) return object->DragContinue && object->IsClickClick();
    return object->DragContinue;
}

void GestureManager::DragEnd(Ref<DragableObject> object, int finger, bool dropOnZone,
                             std::optional<Vec2> dropPosition) {
    // Drop handlers may call back into DragEnd for the same object. The objectIsDragEnding_ mark
    // turns that inner call into a no-op, so the drop is not run twice.
    if (!object || object == objectIsDragEnding_) return;
    objectIsDragEnding_ = object;
    // Read before the drop, because a zone may destroy the object while taking it. The later null
    // checks on object are there for the same reason.
    const bool hideCursorIcon = object->HideCursorIcon;
    object->RestoreParent();
    // Cleared before the drop, so that IsDragContinue below sees a flag set during this drop and
    // not one left from an earlier one.
    object->DragContinue = false;
    if (dropOnZone) TryDropOnZone(object, DropPoint(object, dropPosition));
    if (IsDragContinue(object)) {
        // The finger or button is up now, so the object goes on as click-click and Drag_ClickClick
        // moves it. It keeps its entry in the capture map.
        object->SetIsClickClick(true);
        object->ContinueDrag();
    } else {
        if (object) object->DragEnd();
        // Done even when the object is gone; otherwise the dead entry would keep capturedObjects_
        // from being empty, and CheckBeforeDrag would go on refusing mouse and gamepad drags.
        RemoveCapturedObject(finger);
        if (object) {
            // Undoes the hiding by HandleLockGameplay, in case the drag ends while gameplay is
            // locked.
            SetDrawn(&object->Owner(), true);
            if (hideCursorIcon && IsPointerOrGamepadActive()) PlayerCursor::SetVisible(true, &object->Owner());
        }
    }
    objectIsDragEnding_ = nullptr;
}

void GestureManager::DragEnd(Ref<DragableObject> object, bool dropOnZone) {
    for (const auto& [finger, captured] : capturedObjects_) {
        if (captured != object) continue;
        DragEnd(object, finger, dropOnZone);
        // Leaving at once is required: the inner DragEnd may erase the entry being visited, and
        // the loop could not go on from it.
        return;
    }
}

void GestureManager::RotateEnd(Ref<RotateObject> object, int finger) {
    // The same guard as in DragEnd: a nested call for the turn that is ending does nothing.
    if (!object || object == objectIsRotateEnding_) return;
    objectIsRotateEnding_ = object;
    object->RotateByDragEnd();
    RemoveCapturedObject(finger);
    objectIsRotateEnding_ = nullptr;
}

void GestureManager::UncaptureAllObjects() {
    // Walks a copy, since each DragEnd erases from the real map. No drop is tried, so no zone is
    // offered the objects.
    for (const auto& [finger, captured] : std::map(capturedObjects_)) {
        if (const Ref<DragableObject> dragable = captured.As<DragableObject>()) DragEnd(dragable, /*dropOnZone=*/false);
    }
    capturedObjects_.clear();
}

void GestureManager::SetDrawn(Ref<SceneObject> object, bool drawn) {
    if (!object) return;
    // Switches the renderer and the UI image of this object alone; its children keep their state.
    if (const Ref<Renderer> renderer = object->GetComponent<Renderer>()) renderer->SetEnabled(drawn);
    if (const Ref<UI::Image> image = object->GetComponent<UI::Image>()) image->SetEnabled(drawn);
}

// Drops.

void GestureManager::AddDropZone(Ref<DropZone> zone) {
    // A zone added twice is kept once, so it cannot be offered the same drop twice.
    if (!zone || std::ranges::find(dropZones_, zone) != dropZones_.end()) return;
    dropZones_.push_back(zone);
    // The new zone sits at the end of the list whatever its priority, so the order must be
    // renewed. Removal keeps the order of the rest and sets no mark.
    dropZonesListIsDirty_ = true;
}

void GestureManager::RemoveDropZone(Ref<DropZone> zone) { std::erase(dropZones_, zone); }

bool GestureManager::TryDropOnZone(Ref<DragableObject> object, Vec3 dropPoint) {
    if (!object) return false;
    std::vector<Ref<DropZone>> candidates;
    // An object's own ClickRadius wins when it is above zero; otherwise the platform's touch
    // radius is used.
    const float radius = object->ClickRadius > 0 ? object->ClickRadius : GetTouchRadius();
    for (const Ref<DropZone>& zone : std::vector(dropZones_)) {
        if (!zone || IsScenePaused(*zone)) continue;
        float distance = 0;
        bool inside = false;
        // Without a drop point the zone is tested against the whole object, and distance and
        // inside keep their starting values of 0 and false in the sort key.
        const bool hit = dropPoint.x == NoDropPoint.x ? zone->HitTest(&object->Owner())
                                                      : zone->HitTest(Vec2(dropPoint), radius, distance, inside);
        if (!hit || !zone) continue;
        zone->SetSortParam(SortKey(distance, zone->Priority(), inside));
        candidates.push_back(zone);
    }
    // On touch the nearest zone the point lies in comes first; a pointer keeps the priority order.
    if (IsTouchActive()) std::ranges::sort(candidates, ZoneSelectPriorityComparer());
    for (const Ref<DropZone>& zone : candidates) {
        // A handler of the zone before may have destroyed the object or this zone, even though it
        // did not take the drop. The walk stops there.
        if (!zone || !object) break;
        const bool zoneTook = zone->OnDragDrop(object);
        // Called even when the zone has already taken the object, so both sides learn of the drop.
        // One acceptance from either side is enough, and the zones further down are not asked.
        const bool objectTook = object && object->DragDrop(zone);
        if (zoneTook || objectTook) return true;
    }
    // The inventory's own zone is where items go back to, never a place to use one on.
    std::erase_if(candidates, [](const Ref<DropZone>& zone) {
        return zone && zone->Owner().GetComponent<Minigames::MinigameInventoryZone>();
    });
    // A drop that hits no other zone is not a wrong use, and neither is a drop of something that
    // is not an inventory item. This check also gives WrongUse the non-empty list that its front()
    // call needs.
    if (candidates.empty() || !object || !object->Owner().GetComponent<Adv::advInventoryItemVisual>()) return false;
    WrongUse(candidates, object);
    return false;
}

// The zone that waits for an item answers with its own hint and effect; only when none does is the hint shown at the
// first zone, so one wrong drop shows one hint.
void GestureManager::WrongUse(const std::vector<Ref<DropZone>>& candidates, Ref<DragableObject> object) {
    Ref<Adv::advActionMB> waiting;
    for (const Ref<DropZone>& zone : candidates) {
        const Ref<Adv::advActionMB> action = zone ? zone->Owner().GetComponent<Adv::advActionMB>() : nullptr;
        if (WaitsForItem(action)) {
            waiting = action;
            break;
        }
    }
    const Ref<DropZone> first = candidates.front();
    const Ref<Adv::advActionMB> firstAction = first ? first->Owner().GetComponent<Adv::advActionMB>() : nullptr;
    // With candidates A, which has no action, and B, which waits for an item, the common hint is
    // skipped, no event is raised for A, and B answers through OnWrongItemUse. If B did not wait
    // either, the hint would show without an effect, as A gives no object to place it on.
    if (!waiting) ShowWrongItemHint(firstAction ? Ref<SceneObject>(&firstAction->Owner()) : nullptr);
    if (first && firstAction && object) OnWrongUse.Raise(first, object);
    if (waiting) waiting->OnWrongItemUse(object);
}

} // namespace VX
