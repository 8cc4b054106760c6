/*
 * Keeps one flag for the mouse and one for the gamepad, and derives touch from both being off.
 * UpdateInputSource polls the gamepad first and then the mouse's distance from a remembered
 * baseline; presses reported by the touch manager and explicit choices go through the same two
 * setters. A setter that changes its flag releases captured objects and runs its step list, which
 * raises the event and may correct the other flag through the other list.
 */
#include "AdvEngine/VXEngine/Input/vxInputManager.h"

#include "AdvEngine/VXEngine/Application/vxApplication.h"
#include "Engine/Input/Mouse.h"

#include "AdvEngine/Platforms/PlatformsFactorys/PlatformsManager.h"
#include "AdvEngine/VXEngine/Input/Gamepad/GamepadManager.h"
#include "AdvEngine/VXEngine/Input/GestureManager.h"
#include "AdvEngine/VXEngine/Input/PlayerCursor.h"
#include "AdvEngine/VXEngine/Input/Simulate/InputSimulate.h"
#include "AdvEngine/VXEngine/Input/TouchManager.h"

ENGINE_TYPE(VX::vxInputManager, Engine::Component);

namespace VX {

namespace {

const PlatformSetting_Input& Input() { return PlatformsManager::PlatformSetting().InputSetting(); }

void UncaptureAll() {
    if (const Ref<GestureManager> gestures = GestureManager::IfExists()) gestures->UncaptureAllObjects();
}

Vec3 SystemMouse() { return {Mouse::Position(), 0}; }

/// While simulated input plays, the device in use stays as it is and the pointer is the stored one.
bool SimulationRuns() { return InputSimulate::IsRunning(); }

} // namespace

bool vxInputManager::IsMouseAvailable() { return Input().IsMouseAvailable(); }

bool vxInputManager::IsGamepadAvailable() { return Input().IsGamepadAvailable(); }

bool vxInputManager::IsTouchAvailable() { return Input().IsTouchAvailable(); }

bool vxInputManager::IsKeyboardAvailable() { return Input().IsKeyboardAvailable(); }

void vxInputManager::OnEnable() {
    vxApplication::OnGameFocused.Add(this, &vxInputManager::HandleFocus);
    if (const Ref<TouchManager> touches = TouchManager::Instance()) {
        touches->OnPressedTouch.Add(this, &vxInputManager::HandlePressedTouch);
        touches->OnPressedMouse.Add(this, &vxInputManager::HandlePressedMouse);
    }
    // The game starts in touch mode where there is touch.
    SetIsMouseActive(false);
    // The order matters. From mouse mode, SetIsMouseActive(false) turns the gamepad flag on
    // through MouseActivationSteps, and this call turns it off again, which leaves touch. The
    // other way round the gamepad flag would stay on.
    SetIsGamepadActive(false);
}

void vxInputManager::OnDisable() {
    vxApplication::OnGameFocused.Remove(this, &vxInputManager::HandleFocus);
    if (const Ref<TouchManager> touches = TouchManager::Instance()) {
        touches->OnPressedTouch.Remove(this, &vxInputManager::HandlePressedTouch);
        touches->OnPressedMouse.Remove(this, &vxInputManager::HandlePressedMouse);
    }
}

void vxInputManager::SetIsMouseActive(bool active) {
    if (LockChangeState || active == isMouseActive_) return;
    // Released before the flag flips, so whatever runs during the release still reads the old
    // input method.
    UncaptureAll();
    isMouseActive_ = active;
    MouseActivationSteps();
    ShowCursorWhenPointing();
}

void vxInputManager::SetIsGamepadActive(bool active) {
    if (LockChangeState) return;
    if (active != isGamepadActive_) {
        UncaptureAll();
        isGamepadActive_ = active;
        GamepadActivationSteps();
        ShowCursorWhenPointing();
    }
    // Runs even when the flag did not change. When the call comes from CheckGamepadActivity the
    // flag is already set here, so the nested gamepad check does not call back and the recursion
    // ends.
    UpdateInputSource();
}

void vxInputManager::MouseActivationSteps() {
    if (!IsMouseActive()) mousePosMouseDeactivated_ = SystemMouse();
    OnMouseActivateChanged.Raise(IsMouseActive());
    const bool gamepadWanted = !IsMouseActive();
    if (gamepadWanted != isGamepadActive_) {
        // Set before the other list runs, so that list finds the two flags in agreement and does
        // not come back here.
        isGamepadActive_ = gamepadWanted;
        GamepadActivationSteps();
    }
    if (IsMouseActive()) SetIsGamepadArrowsSelect(false);
}

void vxInputManager::GamepadActivationSteps() {
    OnGamepadActivated.Raise(IsGamepadActive());
    // Taking up the gamepad in mouse mode with a pointer available compares true with false, so
    // the mouse flag goes off and its steps run. Dropping the gamepad compares true with true and
    // leaves the mouse alone.
    if (isMouseActive_ && IsPointerInputMethodsAvailable() != !isGamepadActive_) {
        isMouseActive_ = !isGamepadActive_;
        MouseActivationSteps();
    }
    if (!isGamepadActive_) SetIsGamepadArrowsSelect(false);
}

void vxInputManager::SetIsGamepadArrowsSelect(bool select) {
    if (select == isGamepadArrowsSelect_ || (select && !GamepadArrowsAvailable)) return;
    isGamepadArrowsSelect_ = select;
    OnGamepadArrowsActivated.Raise(select);
}

bool vxInputManager::IsTouchActive() {
    // Touch has no flag setter. A change is noticed, and OnTouchActivated raised, only when
    // somebody asks here.
    const bool active = !IsGamepadActive() && !IsMouseActive() && IsTouchAvailable();
    if (active != isTouchActive_) {
        isTouchActive_ = active;
        OnTouchActivated.Raise(active);
    }
    return active;
}

// Makes the cursor look at its hide set again; the manager never hides it itself.
void vxInputManager::ShowCursorWhenPointing() {
    if ((IsMouseActive() || IsGamepadActive()) && !PlayerCursor::IsVisible(&Owner())) {
        PlayerCursor::SetVisible(true, &Owner());
    }
}

void vxInputManager::SetCurrentInputMethod(InputMethod method) {
    if (LockChangeState) return;
    switch (method) {
    case InputMethod::Gamepad:
        if (!IsGamepadAvailable() || IsGamepadActive()) return;
        // From mouse mode this call already turns the gamepad on; from touch mode it does nothing
        // and the next one does the work.
        SetIsMouseActive(false);
        SetIsGamepadActive(true);
        PlayerCursor::SetIsHided(false);
        break;
    case InputMethod::Mouse:
        if (!IsMouseAvailable() || (IsMouseActive() && !IsTouchActive())) return;
        SetIsMouseActive(true);
        SetIsGamepadActive(false);
        PlayerCursor::SetIsHided(false);
        break;
    case InputMethod::Touch:
        if (!IsTouchAvailable() || IsTouchActive()) return;
        SetIsMouseActive(false);
        SetIsGamepadActive(false);
        break;
    case InputMethod::Keyboard: break;
    }
}

void vxInputManager::OnFrame() { UpdateInputSource(); }

void vxInputManager::UpdateInputSource() {
    if (LockChangeState || SimulationRuns()) return;
    const bool gamepadUsed = CheckGamepadActivity();
    // The mouse check comes after the gamepad's and can take the mouse up in the same pass; arrows
    // and axis are tried only when it reports no movement.
    if (IsGamepadAvailable() && !CheckMouseActivity() && gamepadUsed) {
        const Ref<GamepadManager> gamepad = GamepadManager::Instance();
        if (gamepad && gamepad->TryActivateGamepadArrows()) {
            SetIsGamepadArrowsSelect(true);
        } else if (gamepad && gamepad->TryActivateGamepadAxis()) {
            SetIsGamepadArrowsSelect(false);
        }
    }
    // Keeps the stored pointer up to date, so it carries on from the last mouse position when the
    // mouse stops being the method or simulated input starts.
    if (isMouseActive_) mousePosition_ = SystemMouse();
}

// Any button of the gamepad takes it up, where the game allows gamepads.
bool vxInputManager::CheckGamepadActivity() {
    if (!vxApplication::IsGamepadEnabled() || !IsGamepadAvailable()) return false;
    const Ref<GamepadManager> gamepad = GamepadManager::Instance();
    if (!gamepad || !gamepad->CheckActivity()) return false;
    if (!isGamepadActive_) {
        SetIsGamepadActive(true);
        // Usually the gamepad's steps have cleared the mouse flag by now. On a platform without
        // mouse or touch they leave it set, and this call clears it.
        SetIsMouseActive(false);
    }
    return true;
}

// In touch mode moving the mouse alone never selects it; in gamepad mode it does.
bool vxInputManager::CheckMouseActivity() {
    const Vec3 mouse = SystemMouse();
    // With the baseline at (100, 100), a mouse at (106, 108) is exactly 10 away and still ignored,
    // while (107, 108) counts. After the manager's own warp one check is skipped whatever the
    // distance.
    if (isGamepadMousePosChanges_ || glm::distance(mouse, mousePosMouseDeactivated_) <= MouseActivateTreshold) {
        isGamepadMousePosChanges_ = false;
        return false;
    }
    if (IsMouseActive() || IsTouchActive()) return true;
    SetIsMouseActive(true);
    SetIsGamepadActive(false);
    PlayerCursor::SetIsHided(false);
    mousePosMouseDeactivated_ = mouse;
    return true;
}

void vxInputManager::HandleFocus(bool focused) {
    // Movement made while the game was in the background must not count as taking up the mouse.
    if (focused) mousePosMouseDeactivated_ = SystemMouse();
}

Vec3 vxInputManager::GetMousePosition() const {
    return isMouseActive_ && !SimulationRuns() ? SystemMouse() : mousePosition_;
}

Vec3 vxInputManager::SetMousePosition(Vec3 position) {
    // Compares squared lengths, so the limit is a distance of 0.00001. Setting the same position
    // again neither warps the pointer nor makes the next activity check skip real movement.
    const bool moved = glm::dot(position - mousePosMouseDeactivated_, position - mousePosMouseDeactivated_) >= 1e-10f;
    if (IsGamepadActive() && !IsMouseActive() && !IsTouchActive() && moved) {
        Mouse::Warp(Vec2(position));
        isGamepadMousePosChanges_ = true;
    }
    mousePosition_ = position;
    mousePosMouseDeactivated_ = position;
    return position;
}

void vxInputManager::HandlePressedTouch() {
    SetIsMouseActive(false);
    SetIsGamepadActive(false);
}

void vxInputManager::HandlePressedMouse() {
    // A press needs no distance, so it selects the mouse from touch mode too, where movement would
    // not.
    SetIsMouseActive(true);
    SetIsGamepadActive(false);
    PlayerCursor::SetIsHided(false);
}

} // namespace VX
