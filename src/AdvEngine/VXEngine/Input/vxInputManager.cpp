#include "AdvEngine/VXEngine/Input/vxInputManager.h"

#include "AdvEngine/Platforms/PlatformsFactorys/PlatformsManager.h"
#include "AdvEngine/VXEngine/Input/GestureManager.h"
#include "AdvEngine/VXEngine/Input/PlayerCursor.h"
#include "AdvEngine/VXEngine/Input/TouchManager.h"

ENGINE_TYPE(VX::vxInputManager, Engine::Component);

namespace VX {

namespace {

const PlatformSetting_Input& Input() { return PlatformsManager::PlatformSetting().InputSetting(); }

void UncaptureAll() {
    if (const Ref<GestureManager> gestures = GestureManager::IfExists()) gestures->UncaptureAllObjects();
}

} // namespace

bool vxInputManager::IsMouseAvailable() { return Input().IsMouseAvailable(); }

bool vxInputManager::IsGamepadAvailable() { return Input().IsGamepadAvailable(); }

bool vxInputManager::IsTouchAvailable() { return Input().IsTouchAvailable(); }

void vxInputManager::OnEnable() {
    if (const Ref<TouchManager> touches = TouchManager::Instance()) {
        touches->OnPressedTouch.Add(this, &vxInputManager::HandlePressedTouch);
        touches->OnPressedMouse.Add(this, &vxInputManager::HandlePressedMouse);
    }
    // The game starts in touch mode where there is touch.
    SetIsMouseActive(false);
    SetIsGamepadActive(false);
}

void vxInputManager::OnDisable() {
    if (const Ref<TouchManager> touches = TouchManager::Instance()) {
        touches->OnPressedTouch.Remove(this, &vxInputManager::HandlePressedTouch);
        touches->OnPressedMouse.Remove(this, &vxInputManager::HandlePressedMouse);
    }
}

void vxInputManager::SetIsMouseActive(bool active) {
    if (LockChangeState || active == isMouseActive_) return;
    UncaptureAll();
    isMouseActive_ = active;
    MouseActivationSteps();
    ShowCursorWhenPointing();
}

void vxInputManager::SetIsGamepadActive(bool active) {
    if (LockChangeState || active == isGamepadActive_) return;
    UncaptureAll();
    isGamepadActive_ = active;
    GamepadActivationSteps();
    ShowCursorWhenPointing();
}

void vxInputManager::MouseActivationSteps() {
    OnMouseActivateChanged.Raise(IsMouseActive());
    const bool gamepadWanted = !IsMouseActive();
    if (gamepadWanted == isGamepadActive_) return;
    isGamepadActive_ = gamepadWanted;
    GamepadActivationSteps();
}

void vxInputManager::GamepadActivationSteps() {
    OnGamepadActivated.Raise(IsGamepadActive());
    if (!isMouseActive_ || IsPointerInputMethodsAvailable() == !isGamepadActive_) return;
    isMouseActive_ = !isGamepadActive_;
    MouseActivationSteps();
}

bool vxInputManager::IsTouchActive() {
    const bool active = !IsGamepadActive() && !IsMouseActive() && IsTouchAvailable();
    if (active != isTouchActive_) {
        isTouchActive_ = active;
        OnTouchActivated.Raise(active);
    }
    return active;
}

// Makes the cursor look at its hide set again; the manager never hides it itself.
void vxInputManager::ShowCursorWhenPointing() {
    if (IsMouseActive() || IsGamepadActive()) PlayerCursor::SetVisible(true, &Owner());
}

void vxInputManager::SetCurrentInputMethod(InputMethod method) {
    if (LockChangeState) return;
    switch (method) {
    case InputMethod::Gamepad:
        if (!IsGamepadAvailable() || IsGamepadActive()) return;
        SetIsMouseActive(false);
        SetIsGamepadActive(true);
        break;
    case InputMethod::Mouse:
        if (!IsMouseAvailable()) return;
        SetIsMouseActive(true);
        SetIsGamepadActive(false);
        break;
    case InputMethod::Touch:
        if (!IsTouchAvailable()) return;
        SetIsMouseActive(false);
        SetIsGamepadActive(false);
        break;
    case InputMethod::Keyboard: break;
    }
}

void vxInputManager::HandlePressedTouch() {
    SetIsMouseActive(false);
    SetIsGamepadActive(false);
}

void vxInputManager::HandlePressedMouse() {
    SetIsMouseActive(true);
    SetIsGamepadActive(false);
}

} // namespace VX
