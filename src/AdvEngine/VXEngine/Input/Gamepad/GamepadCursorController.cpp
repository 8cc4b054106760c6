/*
 * Turns gamepad actions into pointer movement, touches and interface clicks. The axis handlers
 * only note the wanted direction in CursorDMove; once per frame OnLateFrame raises the start and
 * end events and lets MoveStep shift the pointer. Press and release read that same pointer
 * position and send it both to the touch event hub and to the interface's pointer module, with
 * IsPress and IsDrag deciding whether a release counts as a tap or as the end of a drag. The drop
 * action works on the inventory strip's selected item, and scene changes send hover again to
 * whatever lies under the pointer.
 */
#include "AdvEngine/VXEngine/Input/Gamepad/GamepadCursorController.h"

#include "AdvEngine/AdventureEngine/HO/advAdventureParams.h"
#include "AdvEngine/AdventureEngine/Inventory/advInventoryItem.h"
#include "AdvEngine/AdventureEngine/Inventory/advInventoryItemVisual.h"
#include "AdvEngine/AdventureEngine/Inventory/advInventoryManager.h"
#include "AdvEngine/AdventureEngine/Inventory/advInventoryVisual_Gamepad.h"
#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/Application/vxApplication.h"
#include "AdvEngine/VXEngine/Effects/vxEffect.h"
#include "AdvEngine/VXEngine/Input/DragableObject.h"
#include "AdvEngine/VXEngine/Input/Gamepad/GamepadManager.h"
#include "AdvEngine/VXEngine/Input/GestureManager.h"
#include "AdvEngine/VXEngine/Input/PlayerCursor.h"
#include "AdvEngine/VXEngine/Input/TouchManager.h"
#include "AdvEngine/VXEngine/Input/vxInputManager.h"
#include "AdvEngine/VXEngine/Input/vxInputTouchEventsProvider.h"
#include "AdvEngine/VXEngine/Interface/Buttons/GamepadFeautures/GamepadButtonBase.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "AdvEngine/VXEngine/SceneManager/RootObject.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"
#include "Engine/Graphics/Screen.h"
#include "Engine/Input/InputPlayer.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/ExecuteEvents.h"
#include "Engine/UI/InputModule.h"

ENGINE_TYPE(VX::GamepadCursorController, Engine::Component, MoveLeftActionName, MoveRightActionName, MoveUpActionName,
            MoveDownActionName, MoveFocusLeftActionName, MoveFocusRightActionName, MoveFocusUpActionName,
            MoveFocusDownActionName, ClickActionName, DropItemActionName, CursorSpeed, TimeInertionOnStart);

namespace VX {

namespace {

using Delegate = GamepadManager::ActionDelegate;

// Without an input manager this yields the corner 0, 0, so callers get a position in any case.
Vec2 Pointer() {
    const Ref<vxInputManager> input = vxInputManager::Instance();
    return input ? Vec2(input->GetMousePosition()) : Vec2(0);
}

Ref<vxInputTouchEventsProvider> Hub() { return TouchManager::TouchEventsProvider(); }

/// The interface's pointer, when the current event system reads one.
Ref<UI::PointerInputModule> InterfacePointer() {
    // A missing event system and a missing module both end as null here, so callers need only one
    // check.
    const Ref<UI::EventSystem> events = UI::EventSystem::Current();
    const Ref<UI::InputModule> module = events ? events->CurrentInputModule() : nullptr;
    return module ? module.As<UI::PointerInputModule>() : nullptr;
}

/// Sends enter or exit to the element under the interface's pointer and to each of its ancestors.
template <class Handler, class Send> void TellHoveredChain(Send send) {
    const Ref<UI::PointerInputModule> module = InterfacePointer();
    if (!module || !module->Pointer().pointerEnter) return;
    // The handlers get a copy of the pointer record: the walk starts from a fixed pointerEnter,
    // and whatever a handler writes into the data reaches the next ancestor but not the module's
    // own record.
    UI::PointerEventData data = module->Pointer();
    for (Ref<SceneObject> at = data.pointerEnter; at; at = at->Parent()) {
        UI::ExecuteEvents::Execute<Handler>(at, [&](Handler& handler) { send(handler, data); });
    }
}

/// The gamepad strip the drop action works with: the active strip, or any one in the scenes when none is registered.
Ref<Adv::advInventoryVisual_Gamepad> GamepadStrip() {
    if (Adv::advInventoryVisual_Base::GetAdvInventoryVisuals().empty()) {
        const std::vector<Ref<Adv::advInventoryVisual_Gamepad>> found =
            FindComponents<Adv::advInventoryVisual_Gamepad>();
        return found.empty() ? nullptr : found.front();
    }
    // Once strips are registered, only the active one counts. If it is not a gamepad strip the
    // result is none and the drop action does nothing.
    const Ref<Adv::advInventoryVisual_Base> active = Adv::advInventoryVisual_Base::GetAdvInventoryVisual();
    return active ? active.As<Adv::advInventoryVisual_Gamepad>() : nullptr;
}

/// An item put together from parts that are not all found yet.
bool StillInParts(Ref<Adv::advInventoryItem> item) {
    // With a total of 3 and a saved count of 2 this is true; at 3 of 3 it is false. Items with a
    // total of 1 never reach the saved count.
    return item && item->TotalCount() > 1 &&
           Adv::advInventoryManager::LoadPlayerItemTotalCount(item) < item->TotalCount();
}

} // namespace

void GamepadCursorController::OnCreate() { StartRoutine(SetUp()); }

// The scene events follow the enabled state and are added and removed in pairs, unlike the action
// handlers, which SetUp registers once.
void GamepadCursorController::OnEnable() {
    ScenesLoader::OnSceneLoad.Add(this, &GamepadCursorController::HandleSceneChanged);
    ScenesLoader::OnSceneUnload.Add(this, &GamepadCursorController::HandleSceneChanged);
}

void GamepadCursorController::OnDisable() {
    ScenesLoader::OnSceneLoad.Remove(this, &GamepadCursorController::HandleSceneChanged);
    ScenesLoader::OnSceneUnload.Remove(this, &GamepadCursorController::HandleSceneChanged);
}

// The controller lives until quit, so its handlers are never removed.
Routine GamepadCursorController::SetUp() {
    // The action names are read after this wait, so names assigned during the frame of creation
    // are still the ones registered.
    co_await NextFrame();
    GamepadManager::AddInputEventDelegate_AxisActive(MoveLeftActionName,
                                                     Delegate(this, &GamepadCursorController::MoveLeft));
    GamepadManager::AddInputEventDelegate_AxisActive(MoveRightActionName,
                                                     Delegate(this, &GamepadCursorController::MoveRight));
    GamepadManager::AddInputEventDelegate_AxisActive(MoveUpActionName,
                                                     Delegate(this, &GamepadCursorController::MoveUp));
    GamepadManager::AddInputEventDelegate_AxisActive(MoveDownActionName,
                                                     Delegate(this, &GamepadCursorController::MoveDown));
    GamepadManager::AddInputEventDelegate_ButtonPress(ClickActionName,
                                                      Delegate(this, &GamepadCursorController::OnGamepadPress));
    GamepadManager::AddInputEventDelegate_ButtonRelease(ClickActionName,
                                                        Delegate(this, &GamepadCursorController::OnGamepadRelease));
    GamepadManager::AddInputEventDelegate_ButtonRelease(DropItemActionName,
                                                        Delegate(this, &GamepadCursorController::OnGamepadDrop));
    // Until this line runs the cursor uses the field's own value. Later reads through
    // CursorSpeedSaved do not refresh CursorSpeed when a saved value exists, so code that needs
    // the stored speed in effect must assign it, as here.
    CursorSpeed = CursorSpeedSaved();
}

// Speed.

float GamepadCursorController::CursorSpeedSaved() {
    if (Profile::IsGlobalVarExist(CursorSpeedKey, /*bCommon=*/false)) {
        return Profile::LoadGlobalVar<float>(CursorSpeedKey, /*bCommon=*/false);
    }
    // Saves the default and also sets CursorSpeed, so a first read changes the live speed as well
    // as the profile.
    SetCursorSpeedSaved(DefaultCursorSpeed);
    return DefaultCursorSpeed;
}

void GamepadCursorController::SetCursorSpeedSaved(float speed) {
    CursorSpeed = speed;
    Profile::SaveGlobalVar(CursorSpeedKey, speed, /*bCommon=*/false);
}

float GamepadCursorController::GetCursorSpeedFactor() {
    // At the default speed this is (1100 - 500) / (2000 - 500) = 0.4.
    return (CursorSpeedSaved() - MinCursorSpeed) / (MaxCursorSpeed - MinCursorSpeed);
}

void GamepadCursorController::MultipleCursorSpeed(float factor) {
    // The inverse of GetCursorSpeedFactor: 0.4 gives 0.4 * 1500 + 500 = 1100. The factor replaces
    // the speed rather than scaling the current one, and it is not clamped, so callers keep it
    // between 0 and 1.
    SetCursorSpeedSaved(factor * (MaxCursorSpeed - MinCursorSpeed) + MinCursorSpeed);
}

// Movement.

void GamepadCursorController::MoveLeft(const ActionEvent& event) { SetHorizontal(-event.axis); }
void GamepadCursorController::MoveRight(const ActionEvent& event) { SetHorizontal(event.axis); }
void GamepadCursorController::MoveUp(const ActionEvent& event) { SetVertival(event.axis); }
void GamepadCursorController::MoveDown(const ActionEvent& event) { SetVertival(-event.axis); }

// Left and right write the same component with opposite signs, so the later of the two calls in a
// frame wins. The value is only stored; the pointer moves in OnLateFrame.
void GamepadCursorController::SetHorizontal(float x) {
    if (!GamepadManager::IsEnabled() || moveLocked_) return;
    CursorDMove.x = x;
    IsMoving = true;
    OnGampadCursorMove.Raise();
}

void GamepadCursorController::SetVertival(float y) {
    if (!GamepadManager::IsEnabled() || moveLocked_) return;
    CursorDMove.y = y;
    IsMoving = true;
    OnGampadCursorMove.Raise();
}

void GamepadCursorController::OnLateFrame() {
    // IsMoving is set by the axis handlers during the frame and cleared below, so comparing it
    // with the previous frame finds the first and the last frame of a movement. Resetting the
    // counter makes each new movement ease in from the start.
    if (IsMoving && !IsMovingPrev) {
        MovingTimeCounter = 0;
        OnCursorMoveStartEvent.Raise();
    }
    // A movement cut short by a move lock ends without this event, since IsMovingPrev is cleared
    // in the same frame.
    if (!IsMoving && IsMovingPrev && !moveLocked_) {
        MovingTimeCounter = 0;
        OnCursorMoveEndEvent.Raise();
    }
    if (IsMoving) MoveStep();
    IsMovingPrev = IsMoving;
    IsMoving = false;
    // MoveStep clears this flag while dragging and it is set again here, so a release that comes
    // after the late frame can end the drag.
    if (IsDrag) IsCanDragEnd = true;
}

// A full deflection starts at 30 % of the speed and eases in to all of it; the step keeps to real time, whatever the
// game's time scale.
void GamepadCursorController::MoveStep() {
    if (moveLocked_) return;
    // Both axes count together: x = 1 with y = 1 gives a magnitude of about 1.41, not 1.
    const float magnitude = glm::length(CursorDMove);
    const Vec3 direction = magnitude > 0.00001f ? CursorDMove / magnitude : Vec3(0);
    CursorDMove = direction;
    const float dt = Time::UnscaledDelta();
    // Only a deflection above 0.95 builds up speed; anything less runs the counter back down. A
    // half deflection from rest therefore stays at the 0.3 factor and moves at 0.5 * 0.3 = 15 % of
    // CursorSpeed.
    MovingTimeCounter += magnitude > 0.95f ? dt : -dt;
    MovingTimeCounter = std::clamp(MovingTimeCounter, 0.0f, TimeInertionOnStart);
    const float ratio = TimeInertionOnStart == 0 ? 0 : MovingTimeCounter / TimeInertionOnStart;
    // The cube keeps the start slow: 0.175 s of a 0.35 s ramp is a ratio of 0.5, eased to 0.125,
    // for a factor of 0.3875.
    const float eased = ratio * ratio * ratio;
    const float factor = 0.3f + 0.7f * std::clamp(eased, 0.0f, 1.0f);
    // Scaling by the width keeps the crossing time equal on all screens. At speed 1100, a step of
    // 0.016 s and a width of 1920, a full deflection gives 1100 * 0.016 * 1.5 = 26.4 pixels before
    // the factor.
    const float length = magnitude * CursorSpeed * dt * (static_cast<float>(Screen::Width()) / 1280.0f);
    const Vec3 displacement = direction * length * factor;

    const Ref<vxInputManager> input = vxInputManager::Instance();
    if (!input) return;
    Vec3 position = input->GetMousePosition() + displacement;
    position.x = std::clamp(position.x, 0.0f, static_cast<float>(Screen::Width()));
    position.y = std::clamp(position.y, 0.0f, static_cast<float>(Screen::Height()));
    input->SetMousePosition(position);
    // Must follow SetMousePosition, because PointInterface reads the position back from the input
    // manager.
    PointInterface(IsPress);
    if (IsPress) {
        const Vec2 at(position);
        // There is no distance threshold: the first step taken while pressed starts the drag, and
        // the release is then no longer a tap.
        if (!IsDrag) Hub()->TouchMoveStart(at, at, 0);
        IsDrag = true;
        IsCanDragEnd = false;
        Hub()->TouchMove(Vec2(0), at, 0);
    }
    // Each axis handler writes only its own component, so without this reset a released axis would
    // keep pushing while the other one still moves.
    CursorDMove = Vec3(0);
    OnCursorMove.Raise(glm::length(displacement));
}

// Clicks.

Ref<GamepadButtonBase> GamepadCursorController::ClickHoveredButton(bool release) {
    // The list is held by value, so the button reference stays usable for the event and the return
    // even if the click changes the registered buttons. At most one button is clicked per call,
    // the first that fits in list order.
    const std::vector<Ref<GamepadButtonBase>> buttons = GamepadButtonBase::GetGamepadButtonBaseList();
    for (const Ref<GamepadButtonBase>& button : buttons) {
        if (!button || !button->IsActiveAndEnabled() || !button->Owner().IsActiveInHierarchy()) continue;
        if (!button->IsActive() || !button->IsOver()) continue;
        if (!(release ? button->IsWorkOnRelease() : button->IsWorkOnPress())) continue;
        button->OnButtonClick();
        OnGamepadButton.Raise(release, button);
        return button;
    }
    return nullptr;
}

namespace {

// While the arrows select, the cursor stands aside: the selected element takes the submit instead.
bool ArrowsSelecting() {
    const Ref<vxInputManager> input = vxInputManager::Instance();
    return input && input->IsGamepadArrowsSelect();
}

} // namespace

void GamepadCursorController::OnGamepadPress(const ActionEvent& /*event*/) {
    if (!GamepadManager::IsEnabled() || isLocked_ || ArrowsSelecting()) return;
    // The result is ignored on purpose of flow: the touch below goes out whether or not a button
    // was clicked.
    ClickHoveredButton(/*release=*/false);
    IsPress = true;
    IsDrag = false;
    const Vec2 at = Pointer();
    Hub()->TouchStart(at, at, 0);
    PointInterface(true);
}

void GamepadCursorController::OnGamepadRelease(const ActionEvent& /*event*/) {
    // Arrow selection blocks a release only when no press is pending. If the arrows take over
    // during a press, the release still gets through and the touch does not stay down.
    if (!GamepadManager::IsEnabled() || isLocked_ || (!IsPress && ArrowsSelecting())) return;
    ClickHoveredButton(/*release=*/true);
    const Vec2 at = Pointer();
    // A press without movement sends a tap and then the touch up; a dragged one sends the end of
    // the move and then the touch up.
    if (!IsDrag) Hub()->SimpleTouch(at, at, 0);
    if (IsDrag && IsCanDragEnd) {
        Hub()->TouchMoveEnd(Vec2(0), Vec2(0), 0);
        IsDrag = false;
    }
    IsPress = false;
    Hub()->TouchUp(at, at, 0);
    PointInterface(false);
}

// Interface elements answer the interface's own pointer, which follows the cursor and its click.
const UI::PointerEventData* GamepadCursorController::currentEventData() const {
    const Ref<UI::PointerInputModule> module = InterfacePointer();
    // This points into the module's own record, so read it at once instead of keeping it: the
    // current module can change.
    return module ? &module->Pointer() : nullptr;
}

void GamepadCursorController::PointInterface(bool pressed) {
    if (const Ref<UI::PointerInputModule> module = InterfacePointer()) module->SetPointer(Pointer(), pressed);
}

void GamepadCursorController::OnGamepadDrop(const ActionEvent& /*event*/) {
    if (!GamepadManager::IsEnabled() || isLocked_) return;
    const Ref<GameManager> game = GameManager::Instance();
    // The lock is updated before it is read, so the check below does not rely on an older state.
    if (game) game->UpdateLockGameplay();
    if ((game && game->IsGameplayLocked()) || vxApplication::IsPaused()) return;
    const Ref<Adv::advInventoryVisual_Gamepad> strip = GamepadStrip();
    if (!strip) return;
    const Ref<Adv::advInventoryItemVisual> item = strip->SelectedItem();
    if (!item) return;
    if (StillInParts(item->InventoryItem)) {
        StartRoutine(ShowWrongItem());
        return;
    }
    const Ref<DragableObject> drag = item->GetDrag();
    if (!drag) return;
    const Ref<GestureManager> gestures = GestureManager::Instance();
    if (!gestures) return;
    const Vec2 at = Pointer();
    // Using the item on what lies under the pointer comes first. Only when that fails is the item
    // picked up, and only if it may be taken for moving.
    if (gestures->TryDropOnZone(drag, Vec3(at, 0))) return;
    if (!drag->TakeForMove) return;
    drag->CursorCentering = true;
    gestures->DragStart(drag, 0, at, at, /*clickClick=*/true, /*manual=*/false);
}

Routine GamepadCursorController::ShowWrongItem() {
    const Ref<Adv::advAdventureParams> params = vxApplication::AdventureParams();
    if (!params || !params->WrongHintEffectPrefab) co_return;
    const Ref<vxEffect> effect =
        vxEffect::InstantiateEffect(params->WrongHintEffectPrefab, &Owner(), /*bSetPosition=*/false,
                                    /*bWorldPositionStays=*/false);
    if (!effect) co_return;
    co_await effect->WaitForAnimation();
    // The effect can be gone after the wait, so it is checked again. Its whole object is
    // destroyed, not just the component.
    if (effect) Destroy(&effect->Owner());
}

// Locks.

void GamepadCursorController::SetMoveLocked(bool locked, Ref<Object> locker) {
    moveLocked_ = locked;
    const auto held = std::ranges::find(lockers_, locker);
    if (!locked) {
        if (held != lockers_.end()) {
            lockers_.erase(held);
        } else {
            Log::Error("Trying to unlock gamepad twice with " + (locker ? locker->Path() : std::string("none")));
        }
        return;
    }
    if (held != lockers_.end()) {
        Log::Error("Trying to lock gamepad twice with " + (locker ? locker->Path() : std::string("none")));
        return;
    }
    lockers_.push_back(locker);
}

// Hover after scene changes: the interface under a pointer that did not move lights up again.

void GamepadCursorController::HandleSceneChanged(Ref<RootObject> /*root*/) {
    // Runs for loads and unloads alike, but only while the gamepad is the active input.
    const Ref<vxInputManager> input = vxInputManager::Instance();
    if (input && input->IsGamepadActive()) StartRoutine(RefreshHover());
}

Routine GamepadCursorController::RefreshHover() {
    while (!InterfacePointer()) co_await NextFrame();
    // The hovered element is looked up after these two frames, not at the time of the scene event.
    // TellHoveredChain fetches the module again, so one that vanished meanwhile simply ends the
    // refresh.
    co_await NextFrame();
    co_await NextFrame();
    TellHoveredChain<UI::PointerEnterHandler>(
        [](UI::PointerEnterHandler& handler, UI::PointerEventData& data) { handler.OnPointerEnter(data); });
}

// The exits go out with a copy of the pointer record, so this does not clear the module's
// pointerEnter itself. The cursor is reset even when there is no interface pointer.
void GamepadCursorController::ClearSelection() {
    if (const Ref<PlayerCursor> cursor = PlayerCursor::Instance()) cursor->ResetCursor();
    TellHoveredChain<UI::PointerExitHandler>(
        [](UI::PointerExitHandler& handler, UI::PointerEventData& data) { handler.OnPointerExit(data); });
}

} // namespace VX
