// The gesture manager's long touches, pinch zoom, wheel, hover, and the touch-screen road of carried items.

#include "AdvEngine/AdventureEngine/HO/advAdventureParams.h"
#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/Application/vxApplication.h"
#include "AdvEngine/VXEngine/Effects/vxEffect.h"
#include "AdvEngine/VXEngine/Input/DragableObject.h"
#include "AdvEngine/VXEngine/Input/GestureComparers.h"
#include "AdvEngine/VXEngine/Input/GestureManager.h"
#include "AdvEngine/VXEngine/Input/LongTouchObject.h"
#include "AdvEngine/VXEngine/Input/MouseWheelScrollObject.h"
#include "AdvEngine/VXEngine/Input/PlayerCursor.h"
#include "AdvEngine/VXEngine/Input/RotateObject.h"
#include "AdvEngine/VXEngine/Input/ZoomableObject.h"
#include "AdvEngine/VXEngine/Input/vxInputManager.h"

#include <algorithm>

namespace VX {

// Long touches.

void GestureManager::AddLongTouchObject(Ref<LongTouchObject> object, int finger) {
    // The first long touch of a finger stays until it is removed; a second one for the same finger
    // is ignored.
    if (object) longTouchObjects_.try_emplace(finger, object);
}

void GestureManager::RemoveCurrentLongTouchObject(int finger) { longTouchObjects_.erase(finger); }

void GestureManager::OnLongTouchStart(Vec2 startPosition, Vec2 position, int finger) {
    if (IsGameplayLocked()) return;
    for (const Ref<GestureObjectBase>& object : SelectObjects(startPosition, ObjectSelectType::longtouch)) {
        const Ref<LongTouchObject> longTouch = object.As<LongTouchObject>();
        if (!longTouch) continue;
        // Registered before LongTouchStart runs, so a handler that calls
        // RemoveCurrentLongTouchObject finds the entry to remove.
        AddLongTouchObject(longTouch, finger);
        longTouch->LongTouchStart(Vec3(position, 0), Vec3(startPosition, 0));
        break;
    }
    // A drag is refused while the finger has a long touch, so then only turns can start.
    if (bDragEnabled) StartDragOrRotate(startPosition, position, finger);
}

void GestureManager::OnLongTouchEnd(Vec2 startPosition, Vec2 position, int finger) {
    // Runs without a lock check, so a long touch begun before gameplay was locked still gets its
    // end. The entry is erased first, which lets the handler start or remove long touches freely.
    if (const auto longTouch = longTouchObjects_.find(finger); longTouch != longTouchObjects_.end()) {
        const Ref<LongTouchObject> object = longTouch->second;
        longTouchObjects_.erase(longTouch);
        if (object) object->LongTouchEnd(Vec3(position, 0), Vec3(startPosition, 0));
    }
    const Ref<GestureObjectBase> captured = GetCapturedObject(finger);
    if (const Ref<DragableObject> dragable = captured.As<DragableObject>()) {
        // Unlike OnTouchMoveEnd, this also ends click-click captures of the finger.
        DragEnd(dragable, finger, /*dropOnZone=*/true);
    } else if (const Ref<RotateObject> rotate = captured.As<RotateObject>()) {
        RotateEnd(rotate, finger);
    }
}

// Pinch zoom.

void GestureManager::OnTouchStart2Fingers(Vec2 startPosition, Vec2 position) {
    if (zoomObject_) zoomObject_->ZoomEnd(startPosition, position);
    if (IsGameplayLocked()) return;
    for (const Ref<GestureObjectBase>& object : SelectObjects(startPosition, ObjectSelectType::zoomable)) {
        const Ref<ZoomableObject> zoomable = object.As<ZoomableObject>();
        // A disabled zoomable, or one that refuses ZoomStart, lets the pinch pass to the next
        // object under the fingers.
        if (!zoomable || !zoomable->IsEnabled() || !zoomable->ZoomStart(startPosition, position)) continue;
        zoomObject_ = zoomable;
        // While two fingers zoom, neither OnTouchMoveStart nor OnLongTouchStart may start a drag
        // or turn. OnPinchEnd lifts this, so each pinch has to finish there.
        bDragEnabled = false;
        return;
    }
}

void GestureManager::OnPinchIn(float pinchDelta, Vec2 startPosition, Vec2 position) {
    if (IsGameplayLocked() || !zoomObject_) return;
    zoomObject_->ZoomIn(pinchDelta, startPosition, position);
}

void GestureManager::OnPinchOut(float pinchDelta, Vec2 startPosition, Vec2 position) {
    if (IsGameplayLocked() || !zoomObject_) return;
    zoomObject_->ZoomOut(pinchDelta, startPosition, position);
}

void GestureManager::OnPinchEnd(Vec2 startPosition, Vec2 position) {
    // zoomObject_ is emptied before ZoomEnd runs, so a second end, such as a cancel after the
    // pinch end, does not reach the object again.
    if (const Ref<ZoomableObject> zoomable = std::exchange(zoomObject_, nullptr)) {
        zoomable->ZoomEnd(startPosition, position);
    }
    // Set whether or not an object was zoomed, and even under a gameplay lock; otherwise drags
    // could stay off after the pinch.
    bDragEnabled = true;
}

void GestureManager::OnTouchCancel2Fingers(Vec2 startPosition, Vec2 position) { OnPinchEnd(startPosition, position); }

// The wheel goes to the first wheel object wherever the pointer is.

void GestureManager::AddMouseWheelScrollObject(Ref<GestureObjectBase> object) {
    if (!object) return;
    if (std::ranges::find(mouseWheelScrollObjects_, object) == mouseWheelScrollObjects_.end()) {
        mouseWheelScrollObjects_.push_back(object);
    }
    // Sorts even when the object was already listed, so adding it again after a priority change
    // moves it to its new place. Objects that compare equal keep the order in which they were
    // added.
    std::ranges::stable_sort(mouseWheelScrollObjects_, PriorityComparer());
}

void GestureManager::RemoveMouseWheelScrollObject(Ref<GestureObjectBase> object) {
    std::erase(mouseWheelScrollObjects_, object);
}

void GestureManager::OnMouseWheelScroll(float delta) {
    // Walks a copy because the scroll handler may add or remove wheel objects. Entries that are
    // gone or of another type are passed over.
    for (const Ref<GestureObjectBase>& object : std::vector(mouseWheelScrollObjects_)) {
        if (const Ref<MouseWheelScrollObject> wheel = object.As<MouseWheelScrollObject>()) {
            wheel->MouseWheelScroll(delta);
            return;
        }
    }
}

// Hover.

void GestureManager::UpdateMouseOver() {
    if (PlayerCursor::IsHided() || IsGameplayLocked()) {
        ResetMouseOver();
        return;
    }
    // In touch mode the current hover is left as it is, neither renewed nor reset.
    if (!IsPointerOrGamepadActive()) return;
    const Ref<vxInputManager> input = vxInputManager::Instance();
    // Fills the member list instead of returning a new one; its front is the object that gets the
    // hover.
    SelectObjects(Vec2(input->GetMousePosition()), ObjectSelectType::none, underPointer_);
    SetOverZone(underPointer_.empty() ? nullptr : underPointer_.front());
}

void GestureManager::SetOverZone(Ref<GestureObjectBase> object) {
    if (object == overZone_) return;
    // The old object must be left before the new one is entered. ZoneOver(false) by default resets
    // the shared cursor, which in the other order would wipe out the cursor the new object has
    // just set.
    ResetMouseOver();
    overZone_ = object;
    if (object) object->ZoneOver(true);
}

void GestureManager::ResetMouseOver() {
    // overZone_ is cleared before the call, so a handler that resets the hover again finds nothing
    // to leave and the object hears of it once.
    if (const Ref<GestureObjectBase> over = std::exchange(overZone_, nullptr)) over->ZoneOver(false);
}

// Losing focus also lets go of whatever is carried: the release may never reach the game.
void GestureManager::HandleFocus(bool focused) {
    ResetMouseOver();
    // Carried objects are let go without a drop, so switching windows cannot use an item on the
    // zone beneath it.
    if (!focused) UncaptureAllObjects();
}

void GestureManager::HandleCursorHide(bool /*hidden*/) { ResetMouseOver(); }

// A carried picture hides while the gameplay is locked, unless something else hides the pointer already.
void GestureManager::HandleLockGameplay(bool locked) {
    if (IsTouchActive() || PlayerCursor::IsVisible()) return;
    for (const auto& [finger, captured] : std::map(capturedObjects_)) {
        if (captured.Is<DragableObject>()) SetDrawn(&captured->Owner(), !locked);
    }
}

// Touch screens: a taken item rides on the next touch and is put down when it ends.

void GestureManager::TryTakeForMoveOnTouchScreen(Vec2 /*startPosition*/, Vec2 position, int finger) {
    if (!IsTouchActive() || capturedObjects_.empty()) return;
    for (const auto& [capturedFinger, captured] : std::map(capturedObjects_)) {
        const Ref<DragableObject> dragable = captured.As<DragableObject>();
        // Picks an item that is still carried click-click and marked TakeForMove. Starting it with
        // clickClick false hands it to the finger's own moves, and TryEndMoveOnTouchScreen looks
        // for it in that state.
        if (!dragable || !dragable->IsClickClick() || !dragable->TakeForMove) continue;
        dragable->CursorCentering = true;
        if (DragStart(dragable, finger, position, position, /*clickClick=*/false, /*manual=*/true)) return;
    }
}

void GestureManager::TryEndMoveOnTouchScreen() {
    if (!IsTouchActive() || capturedObjects_.empty()) return;
    for (const auto& [finger, captured] : std::map(capturedObjects_)) {
        const Ref<DragableObject> dragable = captured.As<DragableObject>();
        if (!dragable || dragable->IsClickClick() || !dragable->TakeForMove) continue;
        // The finger is not known here, so the overload that searches the capture map for the
        // object is used.
        DragEnd(dragable, /*dropOnZone=*/true);
        return;
    }
}

// The wrong item.

void GestureManager::ShowWrongItemHint(Ref<SceneObject> zone) {
    const Ref<Adv::advAdventureParams> params = vxApplication::AdventureParams();
    if (!params) return;
    // The panel and the effect are independent: an empty hint ID skips only the panel, and a
    // missing prefab or zone skips only the effect.
    if (!params->WrongItemHintID.empty()) {
        if (const Ref<GameManager> game = GameManager::Instance()) {
            // A count of zero or less shows the hint by its ID alone; a positive count is passed
            // on with looping switched on.
            if (params->WrongHintCount <= 0) {
                game->ShowTutorialPanel(params->WrongItemHintID, /*pendingHint=*/false);
            } else {
                game->ShowTutorialPanel(params->WrongItemHintID, params->WrongHintCount, /*loop=*/true,
                                        /*pendingHint=*/false);
            }
        }
    }
    if (!params->WrongHintEffectPrefab || !zone) return;
    const Ref<vxEffect> effect = vxEffect::InstantiateEffect(params->WrongHintEffectPrefab, zone,
                                                             /*bSetPosition=*/true, /*bWorldPositionStays=*/false);
    if (!effect) return;
    // The effect's whole scene object is destroyed once its animation is over, so repeated wrong
    // drops do not pile up objects.
    effect->WaitForAnimationContinues(Callback<>(effect, [effect] { Destroy(&effect->Owner()); }));
}

} // namespace VX
