/*
 * Clicks a button once its gamepad action has been held long enough, filling a ring meanwhile, and
 * lets an icon switch between its normal and pressed colours. The input player's press starts a
 * timer, OnFrame advances it and draws the ring, and a release or a disable cancels it. A negative
 * heldFor_ means that no hold is running.
 */
#include "AdvEngine/VXEngine/Input/Gamepad/GamepadPressAndHoldButton.h"

#include "AdvEngine/VXEngine/Input/Gamepad/GamepadManager.h"
#include "AdvEngine/VXEngine/Interface/ButtonHandler.h"
#include "Engine/Input/InputMap.h"
#include "Engine/Input/InputPlayer.h"
#include "Engine/UI/Image.h"

ENGINE_TYPE(VX::GamepadPressAndHoldButton, Engine::Component, ActionName, HoldTime, Ring);
ENGINE_TYPE(VX::GamepadIcon_PressEffect, Engine::Component, ManualControll, PressColor);

namespace VX {
namespace {

// The first player is used directly, so these events do not pass through the manager's handler
// lists.
std::shared_ptr<InputPlayer> CurrentPlayer() {
    const std::vector<std::shared_ptr<InputPlayer>> players = InputMap::Players();
    return players.empty() ? nullptr : players.front();
}

} // namespace

void GamepadPressAndHoldButton::OnEnable() {
    if (const std::shared_ptr<InputPlayer> player = CurrentPlayer()) {
        player->OnPressed.Add(this, &GamepadPressAndHoldButton::HandlePressed);
        player->OnReleased.Add(this, &GamepadPressAndHoldButton::HandleReleased);
    }
}

void GamepadPressAndHoldButton::OnDisable() {
    if (const std::shared_ptr<InputPlayer> player = CurrentPlayer()) {
        player->OnPressed.Remove(this, &GamepadPressAndHoldButton::HandlePressed);
        player->OnReleased.Remove(this, &GamepadPressAndHoldButton::HandleReleased);
    }
    // A hold cut short by disabling does not resume when the component is enabled again.
    heldFor_ = -1;
    SetRing(0);
}

void GamepadPressAndHoldButton::HandlePressed(const ActionEvent& event) {
    if (event.action == ActionName) OnButtonPress(event);
}

void GamepadPressAndHoldButton::HandleReleased(const ActionEvent& event) {
    if (event.action == ActionName) OnButtonRelease(event);
}

void GamepadPressAndHoldButton::OnButtonPress(const ActionEvent& /*event*/) {
    const Ref<GamepadManager> gamepad = GamepadManager::Instance();
    // Only the start of a hold needs the gamepad to be active; a release always cancels.
    if (!gamepad || !gamepad->IsGamepadEnabled()) return;
    heldFor_ = 0;
}

void GamepadPressAndHoldButton::OnButtonRelease(const ActionEvent& /*event*/) {
    heldFor_ = -1;
    SetRing(0);
}

void GamepadPressAndHoldButton::OnFrame() {
    if (heldFor_ < 0) return;
    // Unscaled time, so the hold also advances while game time is slowed or stopped.
    heldFor_ += Time::UnscaledDelta();
    // With a HoldTime of 2, half a second fills a quarter of the ring. A HoldTime of zero skips
    // the division and completes on the first frame after the press.
    SetRing(HoldTime > 0 ? std::min(heldFor_ / HoldTime, 1.0f) : 1);
    if (heldFor_ < HoldTime) return;
    // Reset before the click, so one press gives one click and holding on does nothing until the
    // next press. Click may run code that disables this component, and the hold is already over by
    // then.
    heldFor_ = -1;
    SetRing(0);
    if (const Ref<ButtonHandler> button = GetComponent<ButtonHandler>()) button->Click();
}

void GamepadPressAndHoldButton::SetRing(float fill) {
    if (!Ring) return;
    if (const Ref<UI::Image> image = Ring->GetComponent<UI::Image>()) image->SetFillAmount(fill);
}

void GamepadIcon_PressEffect::OnCreate() {
    // Read at creation, before SetPressColor can change it, so EndEffect has the original colour
    // to return to.
    if (const Ref<UI::Image> image = GetComponent<UI::Image>()) normalColor_ = image->Color();
}

void GamepadIcon_PressEffect::SetPressColor() {
    if (const Ref<UI::Image> image = GetComponent<UI::Image>()) image->SetColor(PressColor);
}

void GamepadIcon_PressEffect::EndEffect() {
    if (const Ref<UI::Image> image = GetComponent<UI::Image>()) image->SetColor(normalColor_);
}

} // namespace VX
