/*
 * Slides the HUD pane between two local positions as a small state machine whose state and lock
 * live in the profile, not in fields. Open and Close save a moving state, start the tween and
 * raise an event; the tween's callback saves the resting state. OnFrame checks the pointer and,
 * while the pane rests open and unlocked, counts StandTimeCounter down to Close. Hints, actions,
 * new levels and closed zooms shut it early when an important zone lies beneath it. OnEnable picks
 * up from the saved state.
 */
#include "AdvEngine/AdventureEngine/Interface/DockingPane/advDockingPane.h"

#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionMB.h"
#include "AdvEngine/AdventureEngine/Actions/advActionsManager.h"
#include "AdvEngine/AdventureEngine/GameplayMenu/MenuComparer_v2.h"
#include "AdvEngine/AdventureEngine/GameplayMenu/advGameplayMenuManager.h"
#include "AdvEngine/AdventureEngine/Hint/advHintController.h"
#include "AdvEngine/AdventureEngine/Inventory/advInventoryItemVisual.h"
#include "AdvEngine/AdventureEngine/Inventory/advInventoryVisual.h"
#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/Input/CameraUtilities.h"
#include "AdvEngine/VXEngine/Input/DragableObject.h"
#include "AdvEngine/VXEngine/Input/GestureManager.h"
#include "AdvEngine/VXEngine/Input/TouchManager.h"
#include "AdvEngine/VXEngine/Input/vxInputManager.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "AdvEngine/VXEngine/SceneManager/RootObject.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Input/Touches.h"
#include "Engine/Physics/Collider2D.h"

ENGINE_ENUM(Adv::advDockingPane::States, Unknown, Closed, Closing, Opened, Opening);
ENGINE_TYPE(Adv::advDockingPane, Engine::Component, UniqueSavePrefix, ButtonToLock, LockDefault, OverZone, OverEndZone,
            PositionOpened, PositionClosed, CurrentCamera, StandTimeZoneOver, StandTimeButtonClick, OpenTime);

namespace Adv {
namespace {

/// A locked pane is opened for this long; it never counts down while locked.
constexpr float LockedStandTime = 0.1f;

Ref<DragableObject> TapToTakeItem() {
    const Ref<GestureManager> gestures = GestureManager::IfExists();
    return gestures ? gestures->GetCapturedClickClick() : nullptr;
}

bool IsTouchActive() {
    const Ref<vxInputManager> input = vxInputManager::Instance();
    return input && input->IsTouchActive();
}

} // namespace

// --- Saved state ----------------------------------------------------------------------------------------------------

const std::string& advDockingPane::SceneName() const {
    // Looked up on each call, because the HUD menu can change under the pane. The last name found
    // is kept for when no menu name is at hand; the pane's own scene is asked only while nothing
    // is known yet.
    const Ref<advGameplayMenuManager> menus = advGameplayMenuManager::Instance();
    if (menus && menus->mMenuComparer && !menus->mMenuComparer->mLastLoadedMenuName.empty())
        _SceneName = menus->mMenuComparer->mLastLoadedMenuName;
    if (_SceneName.empty()) _SceneName = ScenesLoader::GetSceneName(&Owner());
    return _SceneName;
}

// The reference holds only until the next SavedName call, which overwrites the same string; Locked
// and State each finish with it first. Panes under one menu need different prefixes, or they would
// share one state and lock.
const std::string& advDockingPane::SavedName(const char* var) const {
    savedName_.assign(UniqueSavePrefix).append(var);
    return savedName_;
}

bool advDockingPane::Locked() const {
    const std::string& name = SavedName(LOCK_VAR);
    if (!Profile::IsLocalVarExist(name, SceneName())) return LockDefault;
    return Profile::LoadLocalVar<bool>(name, SceneName());
}

// OnLocked is raised on every write, even when the value has not changed, so listeners must not
// answer it by setting the lock again.
void advDockingPane::WriteLocked(bool locked) {
    Profile::SaveLocalVar(UniqueSavePrefix + LOCK_VAR, locked, SceneName());
    OnLocked.Raise(locked);
}

void advDockingPane::SetLocked(bool bLocked) {
    if (bLocked) Open(LockedStandTime);
    WriteLocked(bLocked);
}

// A pane never saved before reads as Closed. The number itself is stored, so renumbering States
// would change the meaning of existing saves.
advDockingPane::States advDockingPane::State() const {
    const std::string& name = SavedName(STATE_VAR);
    if (!Profile::IsLocalVarExist(name, SceneName())) return States::Closed;
    return static_cast<States>(Profile::LoadLocalVar<int>(name, SceneName()));
}

void advDockingPane::SetState(States state) {
    Profile::SaveLocalVar(UniqueSavePrefix + STATE_VAR, static_cast<int>(state), SceneName());
}

// --- Sliding --------------------------------------------------------------------------------------------------------

float advDockingPane::Open(float standTime) {
    // Must be read before SetState, which makes the state Opening and would give a full slide each
    // time.
    const float duration = State() == States::Opened ? 0 : OpenTime;
    // A request never shortens the time left: with 7 seconds on the counter, a hover asking for
    // 0.01 leaves 7.
    StandTimeCounter = std::max(StandTimeCounter, standTime);
    SetState(States::Opening);
    // An inactive pane only records the wish; UpdateState treats a saved Opening as open and
    // starts the slide at the next OnEnable.
    if (!IsActiveAndEnabled()) return duration;
    Slide(PositionOpened, States::Opening, States::Opened);
    OnOpenStart.Raise();
    return duration;
}

float advDockingPane::Close() {
    // The lock goes first, since UpdateState would otherwise open the pane again when next
    // enabled. Zeroing the counter keeps leftover seconds from stretching the next Open, which
    // takes the larger value.
    WriteLocked(false);
    StandTimeCounter = 0;
    SetState(States::Closing);
    if (!IsActiveAndEnabled()) return OpenTime;
    Slide(PositionClosed, States::Closing, States::Closed);
    OnCloseStart.Raise();
    // An item taken by a tap goes back to its place.
    if (const Ref<DragableObject> taken = TapToTakeItem())
        GestureManager::Instance()->DragEnd(taken, 0, /*dropOnZone=*/false);
    return OpenTime;
}

float advDockingPane::SetOpened(bool bOpened, float standTime) { return bOpened ? Open(standTime) : Close(); }

void advDockingPane::ResetTimer() {
    if (State() == States::Opened) StandTimeCounter = StandTimeButtonClick;
}

void advDockingPane::Slide(Vec3 to, States from, States after) {
    // The running slide is ended without its callback, so it cannot save its resting state over
    // the new one.
    if (slide_) slide_.Complete(/*withCallback=*/false);
    slide_ = Tweens::Move(&Owner(), to, OpenTime, Space::Local);
    slide_.OnComplete(Callback<>(this, [this, from, after] {
        // Only the state this slide was started for may be completed; if another has been saved
        // meanwhile, it stands.
        if (State() == from) SetState(after);
    }));
}

bool advDockingPane::OnZoneOver() {
    if (State() == States::Opened) return false;
    Open(StandTimeZoneOver);
    return true;
}

// --- Life -----------------------------------------------------------------------------------------------------------

void advDockingPane::UpdateState() {
    if (Locked()) {
        Open(LockedStandTime);
        WriteLocked(true);
    } else if (const States state = State(); state == States::Opened || state == States::Opening) {
        Open(StandTimeButtonClick);
    } else {
        Close();
    }
}

void advDockingPane::OnEnable() {
    UpdateState();
    if (vxInputManager::IsTouchAvailable())
        DragableObject::OnDragStartBroadcast.Add(this, &advDockingPane::DragStartHandler);
    GameManager::OnLevelActivated.Add(this, &advDockingPane::GameManager_OnLevelActivated);
    GameManager::OnZoomClose.Add(this, &advDockingPane::GameManager_OnZoomClose);
    advHintController::OnHint2.Add(this, &advDockingPane::AdvHintController_OnHint);
    advActionsManager::OnActionExecute.Add(this, &advDockingPane::AdvActionsManager_OnActionExecute);
    inventory = GetComponent<advInventoryVisual>();
}

void advDockingPane::OnDisable() {
    DragableObject::OnDragStartBroadcast.Remove(this, &advDockingPane::DragStartHandler);
    GameManager::OnLevelActivated.Remove(this, &advDockingPane::GameManager_OnLevelActivated);
    GameManager::OnZoomClose.Remove(this, &advDockingPane::GameManager_OnZoomClose);
    advActionsManager::OnActionExecute.Remove(this, &advDockingPane::AdvActionsManager_OnActionExecute);
    advHintController::OnHint2.Remove(this, &advDockingPane::AdvHintController_OnHint);
}

void advDockingPane::OnFrame() {
    // Read once, before the pointer checks: when a hover opens the pane in this frame, state still
    // holds the old value and the countdown is skipped. During a slide neither the checks nor the
    // countdown run.
    const States state = State();
    if (state == States::Opening || state == States::Closing) return;
    if (IsTouchActive())
        TouchCheck();
    else
        MouseOrGamepadCheck();
    if (IsOver || Locked() || state != States::Opened || TapToTakeItem()) return;
    StandTimeCounter -= Time::Delta();
    if (StandTimeCounter <= 0) Close();
}

// --- Pointer --------------------------------------------------------------------------------------------------------

bool advDockingPane::PointInside(const Ref<Engine::BoxCollider2D>& zone, Vec2 screenPoint) {
    if (!zone) return false;
    if (!CurrentCamera) CurrentCamera = CameraUtilities::FindObjectRenderCamera(&Owner());
    // A pane on an overlay canvas has no camera: its units are the screen's.
    const Vec2 point = CurrentCamera ? Vec2(CurrentCamera->ScreenToWorld(Vec3(screenPoint, 0))) : screenPoint;
    return zone->OverlapPoint(point);
}

void advDockingPane::TouchCheck() {
    // Touch never opens a closed pane here. The first finger, or the pointer when none is down,
    // renews the stand time (7 seconds by default) each frame it is inside OverEndZone.
    if (!OverEndZone || State() != States::Opened) return;
    const bool fingerDown = vxInputManager::IsTouchAvailable() && TouchManager::GetTouchCount() > 0;
    const Ref<vxInputManager> input = vxInputManager::Instance();
    const Vec2 point =
        fingerDown ? TouchManager::GetTouch(0).position : (input ? Vec2(input->GetMousePosition()) : Vec2(-1, -1));
    if (PointInside(OverEndZone, point)) StandTimeCounter = StandTimeButtonClick;
}

void advDockingPane::MouseOrGamepadCheck() {
    const Ref<vxInputManager> input = vxInputManager::Instance();
    if (!input) return;
    const Vec2 point(input->GetMousePosition());
    // OverZone starts the hover and OverEndZone ends it. The default 0.01 seconds are then used up
    // within one frame at 60 fps (0.01 - 0.016 is below 0), so a hovered pane closes as soon as
    // the pointer leaves.
    if (IsOver) {
        if (OverEndZone && !PointInside(OverEndZone, point)) IsOver = false;
    } else if (OverZone && PointInside(OverZone, point) && OnZoneOver()) {
        IsOver = true;
    }
}

// --- Getting out of the way -----------------------------------------------------------------------------------------

bool advDockingPane::IsOverlapAction(Ref<advActionMB> zone) {
    if (!zone) return false;
    const Ref<advAction> action = zone->Action();
    if (!action || !(action->IsImportant() || action->IsLowImportant()) || !zone->CanExecute()) return false;
    const Ref<Collider2D> collider = zone->GetComponent<Collider2D>();
    // The world centre alone decides, and strictly: a centre at y 139 is covered, one at 140 is
    // not, whatever the zone's size.
    return collider && collider->WorldBounds().Center().y < OverlapHeight;
}

bool advDockingPane::IsOverlapAction() {
    // Works on a copy of the list, so a zone registered or removed during the checks cannot upset
    // the loop.
    return std::ranges::any_of(std::vector(advActionMB::mActionsMBList()),
                               [](const Ref<advActionMB>& zone) { return IsOverlapAction(zone); });
}

void advDockingPane::CloseIfOverlapping() {
    // Applies to a locked pane too, and Close then drops its lock.
    if (State() == States::Opened && IsOverlapAction()) Close();
}

Routine advDockingPane::CloseAfterAFrame() {
    co_await NextFrame();
    CloseIfOverlapping();
}

void advDockingPane::DragStartHandler(Ref<DragableObject> drag) {
    if (drag && drag->IsClickClick() && drag->GetComponent<advInventoryItemVisual>()) Open(StandTimeButtonClick);
}

void advDockingPane::GameManager_OnLevelActivated(Ref<RootObject> level, bool /*bZoom*/) {
    // The wait runs on the level, so it dies with it.
    if (level && State() == States::Opened) level->StartRoutine(CloseAfterAFrame());
}

void advDockingPane::GameManager_OnZoomClose(Ref<RootObject> /*level*/,
                                             std::shared_ptr<SceneOperationBase> /*operation*/) {
    CloseIfOverlapping();
}

void advDockingPane::AdvHintController_OnHint(Ref<advActionMB> zone, Ref<advAction> /*action*/) {
    // Only the hinted zone counts here, not the other registered ones.
    if (State() == States::Opened && IsOverlapAction(zone)) Close();
}

void advDockingPane::AdvActionsManager_OnActionExecute(Ref<advAction> action) {
    if (!action || action->bMove() || !(action->IsImportant() || action->IsLowImportant())) return;
    CloseIfOverlapping();
}

} // namespace Adv
