/*
 * Registers gesture objects and touch zones, and routes the touch hub's events to them. A touch
 * event passes the click lock, the gameplay lock and the finger check, then SelectObjects filters
 * and ranks what lies under the point, and the handlers try the results in that order. Long clicks
 * span two events: OnTouchStart collects the candidates and OnTouchUp settles them. Handlers may
 * add, remove or destroy objects, so the code walks copies and tests references again after
 * calling out. Changes of registration only mark a list dirty, and OnLateFrame sorts it.
 */
#include "AdvEngine/VXEngine/Input/GestureManager.h"

#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/Application/vxApplication.h"
#include "AdvEngine/VXEngine/Input/AllowTouchZone.h"
#include "AdvEngine/VXEngine/Input/ClickableTimeObject.h"
#include "AdvEngine/VXEngine/Input/DisableTouchZone.h"
#include "AdvEngine/VXEngine/Input/DragableObject.h"
#include "AdvEngine/VXEngine/Input/DropZone.h"
#include "AdvEngine/VXEngine/Input/GestureComparers.h"
#include "AdvEngine/VXEngine/Input/GestureModules.h"
#include "AdvEngine/VXEngine/Input/GestureParams.h"
#include "AdvEngine/VXEngine/Input/HitTester.h"
#include "AdvEngine/VXEngine/Input/LongTouchObject.h"
#include "AdvEngine/VXEngine/Input/PlayerCursor.h"
#include "AdvEngine/VXEngine/Input/RotateObject.h"
#include "AdvEngine/VXEngine/Input/TouchGestureSource.h"
#include "AdvEngine/VXEngine/Input/TouchManager.h"
#include "AdvEngine/VXEngine/Input/ZoomableObject.h"
#include "AdvEngine/VXEngine/Input/vxInputManager.h"
#include "AdvEngine/VXEngine/Input/vxInputTouchEventsProvider.h"
#include "AdvEngine/VXEngine/SceneManager/RootObject.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"
#include "Engine/Content/Resources.h"
#include "Engine/Core/Lists.h"
#include "Engine/Input/Mouse.h"

#include <algorithm>

ENGINE_TYPE(VX::GestureManager, Engine::Component);
ENGINE_ENUM(VX::GestureManager::ObjectSelectType, none, zoomable, dragable, longtouch, longclick);

namespace VX {

namespace {

RunStatic<Ref<GestureManager>> existing;

/// Appends unless present; true when it did.
template <class T> bool AddOnce(std::vector<Ref<T>>& list, Ref<T> entry) {
    // A null entry is refused like a duplicate, so callers may pass the result of a failed cast.
    if (!entry || std::ranges::find(list, entry) != list.end()) return false;
    list.push_back(entry);
    return true;
}

bool IsOfKind(const Ref<GestureObjectBase>& object, GestureManager::ObjectSelectType type) {
    using Type = GestureManager::ObjectSelectType;
    switch (type) {
    case Type::none: return true;
    case Type::zoomable: return object.Is<ZoomableObject>();
    // Drags and turns share one kind, so a single selection can find candidates for both.
    case Type::dragable: return object.Is<DragableObject>() || object.Is<RotateObject>();
    case Type::longtouch: return object.Is<LongTouchObject>();
    case Type::longclick: return object.Is<ClickableTimeObject>();
    }
    return false;
}

/// Whether the scenes of the objects are paused, asked once a scene; an object outside any scene root never is.
class ScenePauses {
public:
    bool IsPaused(const GestureObjectBase& object) {
        const Ref<SceneObject> top = object.Owner().Root();
        // Only the last root is remembered: a run of objects under one root asks once, while
        // alternating roots ask again. An object without a root matches the initial null and gets
        // false.
        if (top != lastTop_) {
            lastTop_ = top;
            const Ref<RootObject> root = top ? top->GetComponent<RootObject>() : nullptr;
            lastPaused_ = root && vxApplication::IsPause(root);
        }
        return lastPaused_;
    }

private:
    Ref<SceneObject> lastTop_;
    bool lastPaused_ = false;
};

std::string LockerText(const Ref<Object>& locker) {
    // IsSet tells a reference that was never set from one whose object has been destroyed; the
    // second still gets a text, as a locker may die before its unlock is logged.
    if (!locker.IsSet()) return {};
    return locker ? locker->ToString() : "(destroyed)";
}

} // namespace

Ref<GestureManager> GestureManager::IfExists() { return *existing; }

// Life.

void GestureManager::OnCreate() { *existing = this; }

void GestureManager::OnEnable() {
    LoadGestureResource();
    vxApplication::OnGameFocused.Add(this, &GestureManager::HandleFocus);
    SubscribeHub(true);
}

void GestureManager::LoadGestureResource() {
    // Enabling again finds Params set and keeps the first copy. After a failed load it is still
    // unset, so the next enabling tries once more.
    if (Params) return;
    const Ref<SceneObject> resource = Resources::Load<SceneObject>("Gesture");
    const Ref<SceneObject> copy = resource ? Instantiate(resource, &Owner()) : nullptr;
    if (!copy) {
        Log::Error("Gesture.prefab is not loaded! Check it exist!");
        return;
    }
    Params = copy->GetComponentInChildren<GestureParams>(Inactive::Include);
    touchBase = copy->GetComponentInChildren<TouchGestureSource>(Inactive::Include);
}

void GestureManager::OnFirstFrame() {
    // These two subscriptions last until OnDestroy, unlike the focus and hub links, which follow
    // enabling and disabling.
    GameManager::OnLockGameplay.Add(this, &GestureManager::HandleLockGameplay);
    PlayerCursor::OnCursorHide.Add(this, &GestureManager::HandleCursorHide);
}

void GestureManager::OnDisable() {
    vxApplication::OnGameFocused.Remove(this, &GestureManager::HandleFocus);
    SubscribeHub(false);
}

void GestureManager::OnDestroy() {
    GameManager::OnLockGameplay.Remove(this, &GestureManager::HandleLockGameplay);
    PlayerCursor::OnCursorHide.Remove(this, &GestureManager::HandleCursorHide);
    SingletonMB::OnDestroy();
}

void GestureManager::SubscribeHub(bool subscribe) {
    // Makes repeated calls harmless: a second subscription would otherwise deliver each touch
    // twice.
    if (subscribe == hubSubscribed_) return;
    // At quit the hub may be gone already, and must not be made again.
    if (subscribe && App::IsShuttingDown()) return;
    const Ref<vxInputTouchEventsProvider> hub = TouchManager::TouchEventsProvider();
    if (!hub) return;
    // Changed only once a hub is at hand, so an attempt without one leaves the state as it was and
    // can be repeated.
    hubSubscribed_ = subscribe;
    // One list of links serves both directions, so what is added and what is removed cannot drift
    // apart. The lambda is generic because the events differ in their arguments.
    const auto link = [&](auto& event, auto method) {
        if (subscribe) {
            event.Add(this, method);
        } else {
            event.Remove(this, method);
        }
    };
    link(hub->OnTouchStart, &GestureManager::OnTouchStart);
    link(hub->OnSimpleTouch, &GestureManager::OnSimpleTouch);
    link(hub->OnTouchDown, &GestureManager::OnTouchDown);
    link(hub->OnTouchUp, &GestureManager::OnTouchUp);
    link(hub->OnTouchMoveStart, &GestureManager::OnTouchMoveStart);
    link(hub->OnTouchMove, &GestureManager::OnTouchMove);
    link(hub->OnTouchMoveEnd, &GestureManager::OnTouchMoveEnd);
    link(hub->OnLongTouchStart, &GestureManager::OnLongTouchStart);
    link(hub->OnLongTouchEnd, &GestureManager::OnLongTouchEnd);
    link(hub->OnTouchStart2Fingers, &GestureManager::OnTouchStart2Fingers);
    link(hub->OnTouchCancel2Fingers, &GestureManager::OnTouchCancel2Fingers);
    link(hub->OnPinchIn, &GestureManager::OnPinchIn);
    link(hub->OnPinchOut, &GestureManager::OnPinchOut);
    link(hub->OnPinchEnd, &GestureManager::OnPinchEnd);
}

// Registration.

void GestureManager::AddGestureObject(Ref<GestureObjectBase> object) {
    // Sorting waits for OnLateFrame, so many registrations in one frame cost one sort.
    if (AddOnce(gestureObjects_, object)) gestureObjectsListIsDirty_ = true;
    // Timed objects are listed a second time so that OnTouchStart can return at once when there
    // are none.
    if (const Ref<ClickableTimeObject> timed = object.As<ClickableTimeObject>()) AddOnce(longClickObjects_, timed);
}

void GestureManager::RemoveGestureObject(Ref<GestureObjectBase> object) {
    if (!object) return;
    if (object == overZone_) ResetMouseOver();
    // Walks a copy of the map, because ending a drag or a turn, or the erase below, may remove
    // entries while the loop runs.
    for (const auto& [finger, captured] : std::map(capturedObjects_)) {
        if (captured != object) continue;
        if (const Ref<DragableObject> dragable = object.As<DragableObject>()) {
            DragEnd(dragable, finger, /*dropOnZone=*/true);
        } else if (const Ref<RotateObject> rotate = object.As<RotateObject>()) {
            RotateEnd(rotate, finger);
        } else {
            capturedObjects_.erase(finger);
        }
    }
    // A drag that survived its drop handlers must not keep a finger.
    std::erase_if(capturedObjects_, [&](const auto& entry) { return entry.second == object; });
    if (const Ref<ClickableTimeObject> timed = object.As<ClickableTimeObject>()) std::erase(longClickObjects_, timed);
    std::erase(gestureObjects_, object);
    if (zoomObject_ == object) zoomObject_ = nullptr;
}

void GestureManager::AddAllowTouchZone(Ref<AllowTouchZone> zone) { AddOnce(allowTouchZones_, zone); }
void GestureManager::RemoveAllowTouchZone(Ref<AllowTouchZone> zone) { std::erase(allowTouchZones_, zone); }
void GestureManager::AddDisabledZone(Ref<DisableTouchZone> zone) { AddOnce(disableTouchZones_, zone); }
void GestureManager::RemoveDisabledZone(Ref<DisableTouchZone> zone) { std::erase(disableTouchZones_, zone); }

// Selection.

float GestureManager::SortKey(float distance, int32_t priority, bool inside) {
    // 64 bits: a priority above 214748 would wrap a 32-bit product.
    const int64_t weight = int64_t{priority} * 10000;
    // At distance 30 and priority 2 the key is 30 - 20000 = -19970; a lower key ranks first, so
    // priority outweighs distance until the distances differ by 10000 for each level.
    float key = distance - static_cast<float>(weight);
    // Worth 10000 levels of priority: a touch inside an object of priority 0 still beats one
    // merely near an object of priority 9000, whose key is about -90000000.
    if (inside) key -= 100000000.0f;
    return key;
}

// Each call returns its own list, so a handler run while the caller walks it may start another
// selection without disturbing it.
std::vector<Ref<GestureObjectBase>> GestureManager::SelectObjects(Vec2 position, ObjectSelectType type) {
    std::vector<Ref<GestureObjectBase>> selected;
    SelectObjects(position, type, selected);
    return selected;
}

void GestureManager::SelectObjects(Vec2 position, ObjectSelectType type,
                                   std::vector<Ref<GestureObjectBase>>& selected) {
    selected.clear();
    if (gestureObjects_.empty()) return;
    const bool paused = vxApplication::IsPaused();
    bool strong = false;
    const bool inDisabled = IsTouchInDisabledZones(position, strong);
    // A disabling zone wins over an allowing one. With no allowing zone registered the whole
    // screen is allowed; with at least one, the point must lie in one of them.
    const bool zoneOk = !inDisabled && (allowTouchZones_.empty() || IsTouchInAllowZone(position));
    const float radius = GetTouchRadius();
    const HitTester::QueryScope sameQuery;
    ScenePauses scenes;
    // Over a copy: a hit test may change the registrations.
    Engine::Lists::Borrowed walked(walkedObjects_);
    walked->assign(gestureObjects_.begin(), gestureObjects_.end());
    for (const Ref<GestureObjectBase>& object : *walked) {
        if (!object) continue;
        if ((paused || scenes.IsPaused(*object)) && !object->WorkOnPause()) continue;
        // Objects with AllowTouchDisabledZones are stopped only by a strong disabling zone and
        // ignore allowing zones; the others need zoneOk. In a zone that is not strong, the first
        // sort stays selectable and the second drops out.
        if (object->AllowTouchDisabledZones() ? strong : !zoneOk) continue;
        float distance = 0;
        bool inside = false;
        if (!object->HitTest(position, radius, distance, inside)) continue;
        // The object is tested again because its own hit test may have destroyed it.
        if (!object || !IsOfKind(object, type)) continue;
        // The key lives in the object, not in the list, so it holds for the latest selection only
        // and the sort below has to follow directly.
        object->SetSortParam(SortKey(distance, object->Priority(), inside));
        selected.push_back(object);
    }
    std::ranges::sort(selected, SelectPriorityComparer());
}

float GestureManager::GetTouchRadius() const { return GetPlatformModule().GetTouchRadius(); }

float GestureManager::GetDragOffsetInScreen() const { return GetPlatformModule().GetDragOffsetInScreen(); }

GestureBaseModule& GestureManager::GetPlatformModule() { return GestureModuleFactory::Create(); }

bool GestureManager::IsTouchInDisabledZones(Vec2 position, bool& strong) {
    strong = false;
    Engine::Lists::Borrowed zones(walkedDisableZones_);
    zones->assign(disableTouchZones_.begin(), disableTouchZones_.end());
    // The first match in order of registration decides, so where zones overlap, `strong` depends
    // on which was added first.
    const auto inside = std::ranges::find_if(
        *zones, [&](const Ref<DisableTouchZone>& zone) { return zone && zone->Contains(position); });
    const bool found = inside != zones->end();
    if (found) strong = (*inside)->Strong;
    return found;
}

bool GestureManager::IsTouchInAllowZone(Vec2 position) {
    bool inside = false;
    for (const Ref<AllowTouchZone>& zone : std::vector(allowTouchZones_)) {
        // No early exit: Contains is called on each live zone even after one has matched.
        if (zone && zone->Contains(position)) inside = true;
    }
    return inside;
}

bool GestureManager::IsTouchInAllowZone(Ref<SceneObject> object) const {
    if (allowTouchZones_.empty()) return true;
    return std::ranges::any_of(allowTouchZones_,
                               [&](const Ref<AllowTouchZone>& zone) { return zone && &zone->Owner() == object.Get(); });
}

// Click lock.

void GestureManager::SetLock(bool locked, Ref<Object> locker) {
    // The flag alone blocks taps; the list of lockers serves to report doubled calls. If A and B
    // lock and A unlocks, clicks are open again although B is still listed.
    lockedClick_ = locked;
    const auto listed = std::ranges::find(clickLockers_, locker);
    if (locked) {
        if (listed != clickLockers_.end()) {
            Log::Error("Trying to lock twice " + LockerText(locker));
        } else {
            clickLockers_.push_back(locker);
        }
    } else if (listed != clickLockers_.end()) {
        clickLockers_.erase(listed);
    } else {
        Log::Error("Trying to unlock twice " + LockerText(locker));
    }
}

void GestureManager::LockClicks(bool locked, Ref<Object> locker, bool withDelay) {
    if (!withDelay) {
        SetLock(locked, locker);
        return;
    }
    StartRoutine(DelayedLock(locked, locker));
}

// The parameters are taken by value because they must outlive the caller across the wait for the
// next frame.
Routine GestureManager::DelayedLock(bool locked, Ref<Object> locker) {
    co_await NextFrame();
    SetLock(locked, locker);
}

void GestureManager::CaptureTouch(int finger) {
    if (std::ranges::find(capturedTouches_, finger) == capturedTouches_.end()) capturedTouches_.push_back(finger);
}

void GestureManager::UncaptureTouch(int finger) { std::erase(capturedTouches_, finger); }

// Input state.

bool GestureManager::IsGameplayLocked() {
    const Ref<GameManager> game = GameManager::Instance();
    // Without a game manager, gameplay counts as unlocked.
    return game && game->IsGameplayLocked();
}

bool GestureManager::IsTouchActive() {
    const Ref<vxInputManager> input = vxInputManager::Instance();
    return input && input->IsTouchActive();
}

bool GestureManager::IsPointerOrGamepadActive() {
    const Ref<vxInputManager> input = vxInputManager::Instance();
    return input && (input->IsMouseActive() || input->IsGamepadActive());
}

// Finger 0 passes under each input method; higher numbers are turned away only while touch is
// active.
bool GestureManager::IsExtraFinger(int finger) { return finger > 0 && IsTouchActive(); }

// Taps and long clicks.

void GestureManager::OnSimpleTouch(Vec2 startPosition, Vec2 position, int finger) {
    // An extra finger or a locked click leaves LastClickPosition untouched, whereas a tap during
    // locked gameplay is still recorded below.
    if (IsExtraFinger(finger) || lockedClick_) return;
    LastClickPosition = Vec3(position, 0);
    if (IsGameplayLocked()) return;
    const Vec3 start(startPosition, 0);
    // Selects where the finger came down, not where it was lifted, so a small slip does not change
    // the target.
    for (const Ref<GestureObjectBase>& object : SelectObjects(startPosition, ObjectSelectType::none)) {
        // Timed objects are clicked from EndLongClick instead; taking them here as well could
        // click them twice.
        if (!object || object.Is<ClickableTimeObject>()) continue;
        if (const Ref<ClickableObject> clickable = object.As<ClickableObject>()) {
            if (!clickable->AllowClickByDragableItem && GetCapturedCount() > 0) continue;
            // A click that returns false does not end the search: the same object may still be
            // turned or picked up, and after that the next object gets its chance.
            if (clickable->Click(start)) return;
        }
        if (const Ref<RotateObject> rotate = object.As<RotateObject>(); rotate && rotate->RotateByClick()) return;
        // Picks the object up by tap, so it is carried without holding the finger down. A refused
        // DragStart lets the search go on.
        if (const Ref<DragableObject> dragable = object.As<DragableObject>();
            dragable && dragable->IsClickClickAllowed() && dragable->IsEnabled() &&
            DragStart(dragable, finger, position, startPosition, /*clickClick=*/true, /*manual=*/false)) {
            return;
        }
        if (const Ref<RotateObject> rotate = object.As<RotateObject>();
            rotate && rotate->IsEnabled() && RotateStart(rotate, finger, position, /*clickClick=*/true)) {
            return;
        }
    }
    // Nobody took the tap: it puts down what this finger carries by tap-to-take.
    const Ref<GestureObjectBase> captured = GetCapturedObject(finger);
    // Only something carried by tap is put down here; a drag begun in another way is left as it
    // is. The drop is tried at the point where the tap began.
    if (const Ref<DragableObject> dragable = captured.As<DragableObject>(); dragable && dragable->IsClickClick()) {
        DragEnd(dragable, finger, /*dropOnZone=*/true, startPosition);
    } else if (const Ref<RotateObject> rotate = captured.As<RotateObject>(); rotate && rotate->IsClickClick()) {
        RotateEnd(rotate, finger);
    }
}

void GestureManager::OnTouchStart(Vec2 startPosition, Vec2 /*position*/, int finger) {
    // The cheap tests come first, so a scene without timed objects makes no selection on touch
    // start.
    if (longClickObjects_.empty() || lockedClick_ || IsGameplayLocked() || IsExtraFinger(finger)) return;
    for (const Ref<GestureObjectBase>& object : SelectObjects(startPosition, ObjectSelectType::longclick)) {
        const Ref<ClickableTimeObject> timed = object.As<ClickableTimeObject>();
        if (!timed) continue;
        // Each timed object under the touch is told, not just the best one; which of them gets the
        // click is settled when the finger lifts.
        selectedLongClickObjects_.push_back(timed);
        timed->OnTouchStart(Vec3(startPosition, 0));
    }
}

void GestureManager::OnTouchDown(Vec2 startPosition, Vec2 position, int finger) {
    // While a long click is being held, the touch must not also pick something up to move.
    if (selectedLongClickObjects_.empty()) TryTakeForMoveOnTouchScreen(startPosition, position, finger);
}

void GestureManager::OnTouchUp(Vec2 /*startPosition*/, Vec2 position, int /*finger*/) {
    // Lifting a finger allows drags again, even if gameplay or clicks are locked at that moment.
    bDragEnabled = true;
    EndLongClick(position);
    TryEndMoveOnTouchScreen();
}

void GestureManager::EndLongClick(Vec2 position) {
    const Vec3 at(position, 0);
    bool consumed = false;
    // The member list is emptied before any handler runs, so a touch started by a handler collects
    // into a fresh list and the walk is not disturbed.
    for (const Ref<ClickableTimeObject>& timed : std::exchange(selectedLongClickObjects_, {})) {
        if (!timed) continue;
        // Each candidate hears of the release, even after another has taken the click, so that
        // none is left waiting. With A held too briefly and B and C long enough, B is clicked, and
        // C only if B's Click returns false.
        const bool heldLongEnough = timed->OnTouchUp(at);
        // OnTouchUp may destroy the object, hence the second test of `timed`.
        if (heldLongEnough && !consumed && timed) consumed = timed->Click(at);
    }
}

// Per frame.

void GestureManager::OnFrame() {
    const Ref<vxInputManager> input = vxInputManager::Instance();
    if (!input) return;
    if (input->IsMouseActive() || input->IsGamepadActive()) {
        // The hover stands still while anything is captured, so a carried object does not light up
        // others through this path.
        if (capturedObjects_.empty()) UpdateMouseOver();
        // Pausing stops this step for what is carried by tap, but the hover above goes on, since
        // some objects work on pause.
        if (!vxApplication::IsPaused()) Drag_ClickClick();
    }
    if (input->IsMouseActive()) {
        const float wheel = Mouse::Wheel().y;
        // Forwarded only when the wheel moved, and only with the mouse as active input.
        if (wheel != 0) OnMouseWheelScroll(wheel);
    }
}

void GestureManager::OnLateFrame() {
    if (gestureObjectsListIsDirty_) {
        // Cleared before the sort, so a mark set from then on counts for the next pass.
        gestureObjectsListIsDirty_ = false;
        std::ranges::sort(gestureObjects_, PriorityComparer());
    }
    if (dropZonesListIsDirty_) {
        dropZonesListIsDirty_ = false;
        // Drop zones follow the same rule as gesture objects: higher priority first and missing
        // ones last.
        std::ranges::sort(dropZones_, [](const Ref<DropZone>& first, const Ref<DropZone>& second) {
            return PriorityComparer::Compare(first, second) < 0;
        });
    }
}

} // namespace VX
