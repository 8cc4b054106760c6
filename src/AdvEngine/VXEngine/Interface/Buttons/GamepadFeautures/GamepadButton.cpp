/*
 * Ties the clicks of a button to its gamepad action for as long as the component is enabled.
 * OnEnable subscribes the inherited press and release handlers as ClickType asks, and OnDisable
 * takes them off again. With Both, one push of the control clicks twice: once going down and once
 * coming up.
 */
#include "AdvEngine/VXEngine/Interface/Buttons/GamepadFeautures/GamepadButton.h"

#include "AdvEngine/VXEngine/Input/Gamepad/GamepadManager.h"

ENGINE_TYPE(VX::GamepadButton, VX::GamepadButtonBase, ClickType);

namespace VX {

using Delegate = GamepadManager::ActionDelegate;

bool GamepadButton::IsWorkOnPress() const {
    return ClickType == InputEventType::Press || ClickType == InputEventType::Both;
}

bool GamepadButton::IsWorkOnRelease() const {
    return ClickType == InputEventType::Release || ClickType == InputEventType::Both;
}

void GamepadButton::OnEnable() {
    GamepadButtonBase::OnEnable();
    if (ActionName.empty() || !ClicksOnAction()) return;
    if (IsWorkOnPress())
        GamepadManager::AddInputEventDelegate_ButtonPress(ActionName, Delegate(this, &GamepadButton::OnButtonPress));
    if (IsWorkOnRelease())
        GamepadManager::AddInputEventDelegate_ButtonRelease(ActionName,
                                                            Delegate(this, &GamepadButton::OnButtonRelease));
}

// Repeats the tests of OnEnable to find what to remove, so ActionName and ClickType must keep
// their values while the button is enabled, or a delegate stays subscribed.
void GamepadButton::OnDisable() {
    if (!ActionName.empty() && ClicksOnAction()) {
        if (IsWorkOnPress())
            GamepadManager::RemoveInputEventDelegate_ButtonPress(ActionName,
                                                                 Delegate(this, &GamepadButton::OnButtonPress));
        if (IsWorkOnRelease())
            GamepadManager::RemoveInputEventDelegate_ButtonRelease(ActionName,
                                                                   Delegate(this, &GamepadButton::OnButtonRelease));
    }
    GamepadButtonBase::OnDisable();
}

} // namespace VX
