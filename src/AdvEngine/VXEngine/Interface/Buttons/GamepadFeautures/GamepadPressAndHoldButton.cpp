/*
 * Clicks the object only after its action has been held long enough. The press handler starts a
 * countdown, OnFrame runs it down and clicks at zero, and the release handler stops it. bHold is
 * the state they share: while it is false, OnFrame does nothing.
 */
#include "AdvEngine/VXEngine/Interface/Buttons/GamepadFeautures/GamepadPressAndHoldButton.h"

#include "AdvEngine/VXEngine/Input/Gamepad/GamepadManager.h"
#include "AdvEngine/VXEngine/Interface/Buttons/GamepadFeautures/GamepadButtonIcon.h"

ENGINE_TYPE(VX::GamepadPressAndHoldButton, VX::GamepadButtonBase, HoldTime);

namespace VX {

namespace {

using Delegate = GamepadManager::ActionDelegate;

} // namespace

void GamepadPressAndHoldButton::OnEnable() {
    GamepadButtonBase::OnEnable();
    if (ActionName.empty()) return;
    GamepadManager::AddInputEventDelegate_ButtonPress(ActionName,
                                                      Delegate(this, &GamepadPressAndHoldButton::OnButtonPress));
    GamepadManager::AddInputEventDelegate_ButtonRelease(ActionName,
                                                        Delegate(this, &GamepadPressAndHoldButton::OnButtonRelease));
}

void GamepadPressAndHoldButton::OnDisable() {
    if (!ActionName.empty()) {
        GamepadManager::RemoveInputEventDelegate_ButtonPress(ActionName,
                                                             Delegate(this, &GamepadPressAndHoldButton::OnButtonPress));
        GamepadManager::RemoveInputEventDelegate_ButtonRelease(
            ActionName, Delegate(this, &GamepadPressAndHoldButton::OnButtonRelease));
    }
    // A hold cut off by disabling must not go on counting when the button is enabled again.
    bHold = false;
    GamepadButtonBase::OnDisable();
}

void GamepadPressAndHoldButton::CreateIcon(Ref<GamepadButtonIcon> iconTemplate, const std::string& buttonName) {
    if (iconTemplate) buttonIcon_ = iconTemplate->Create(this, buttonName, /*hold=*/true);
}

void GamepadPressAndHoldButton::OnButtonPress(const ActionEvent& /*event*/) {
    if (!GamepadManager::IsEnabled()) return;
    bHold = true;
    // Each press starts from the full time; an earlier, shorter hold is not added.
    HoldTimeCounter = HoldTime;
}

void GamepadPressAndHoldButton::OnButtonRelease(const ActionEvent& /*event*/) {
    if (GamepadManager::IsEnabled()) bHold = false;
}

void GamepadPressAndHoldButton::OnFrame() {
    if (!bHold) return;
    HoldTimeCounter -= Time::Delta();
    if (HoldTimeCounter > 0) return;
    // Cleared before the click, so one press fires once. With HoldTime 1 and frames of 0.25
    // seconds, the fourth frame brings the counter to 0 and clicks.
    bHold = false;
    ClickOnButton();
}

} // namespace VX
