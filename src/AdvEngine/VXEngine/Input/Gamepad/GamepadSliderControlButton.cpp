/*
 * Turns a held click into a capture that feeds the cursor's move axes into a scrollbar or slider
 * value. Enabling subscribes to the action names held by the cursor controller. A press while
 * hovered or selected locks the cursor and sets the captured flag, the axis handlers then pass
 * signed deltas to OnMoveSlider, and a release or disabling ends the capture. The base class works
 * on a value from 0 to 1, and the derived classes translate that to their own element.
 */
#include "AdvEngine/VXEngine/Input/Gamepad/GamepadSliderControlButton.h"

#include "AdvEngine/VXEngine/Input/Gamepad/GamepadCursorController.h"
#include "AdvEngine/VXEngine/Input/Gamepad/GamepadIconsList.h"
#include "AdvEngine/VXEngine/Input/Gamepad/GamepadManager.h"
#include "AdvEngine/VXEngine/Interface/Buttons/GamepadFeautures/GamepadButtonIcon.h"
#include "Engine/Input/InputPlayer.h"
#include "Engine/UI/Scrollbar.h"
#include "Engine/UI/Slider.h"

#include <algorithm>

ENGINE_TYPE(VX::GamepadSliderCapture, VX::ButtonHandler, MoveButtonName, IconPoint, Horizontal, Vertical, Speed);
ENGINE_TYPE(VX::GamepadSliderControlButton, VX::GamepadSliderCapture, SliderElement);
ENGINE_TYPE(VX::GamepadOnlySliderControlButton, VX::GamepadSliderCapture, SliderElement);

namespace VX {

namespace {

using Delegate = GamepadManager::ActionDelegate;

} // namespace

void GamepadSliderCapture::OnEnable() {
    // The cursor controller supplies the action names, so without one nothing is subscribed until
    // the next enable.
    const Ref<GamepadCursorController> cursor = GamepadCursorController::Instance();
    if (!cursor) return;
    GamepadManager::AddInputEventDelegate_ButtonPress(cursor->ClickActionName,
                                                      Delegate(this, &GamepadSliderCapture::OnPressSlider));
    GamepadManager::AddInputEventDelegate_ButtonRelease(cursor->ClickActionName,
                                                        Delegate(this, &GamepadSliderCapture::OnReleaseSlider));
    if (Horizontal) {
        GamepadManager::AddInputEventDelegate_AxisActive(cursor->MoveLeftActionName,
                                                         Delegate(this, &GamepadSliderCapture::OnMoveSliderLeft));
        GamepadManager::AddInputEventDelegate_AxisActive(cursor->MoveRightActionName,
                                                         Delegate(this, &GamepadSliderCapture::OnMoveSliderRight));
    }
    // Up shares the handler that raises the value and down the one that lowers it. With Horizontal
    // set as well, the deltas of both directions add up.
    if (Vertical) {
        GamepadManager::AddInputEventDelegate_AxisActive(cursor->MoveUpActionName,
                                                         Delegate(this, &GamepadSliderCapture::OnMoveSliderRight));
        GamepadManager::AddInputEventDelegate_AxisActive(cursor->MoveDownActionName,
                                                         Delegate(this, &GamepadSliderCapture::OnMoveSliderLeft));
    }
}

void GamepadSliderCapture::OnDisable() {
    const Ref<GamepadCursorController> cursor = GamepadCursorController::Instance();
    // Removal rebuilds the same name and handler pairs as OnEnable, so the two flags and the
    // cursor's action names must not change while this is enabled, or a subscription would be left
    // behind.
    if (cursor) {
        GamepadManager::RemoveInputEventDelegate_ButtonPress(cursor->ClickActionName,
                                                             Delegate(this, &GamepadSliderCapture::OnPressSlider));
        GamepadManager::RemoveInputEventDelegate_ButtonRelease(cursor->ClickActionName,
                                                               Delegate(this, &GamepadSliderCapture::OnReleaseSlider));
        if (Horizontal) {
            GamepadManager::RemoveInputEventDelegate_AxisActive(
                cursor->MoveLeftActionName, Delegate(this, &GamepadSliderCapture::OnMoveSliderLeft));
            GamepadManager::RemoveInputEventDelegate_AxisActive(
                cursor->MoveRightActionName, Delegate(this, &GamepadSliderCapture::OnMoveSliderRight));
        }
        if (Vertical) {
            GamepadManager::RemoveInputEventDelegate_AxisActive(
                cursor->MoveUpActionName, Delegate(this, &GamepadSliderCapture::OnMoveSliderRight));
            GamepadManager::RemoveInputEventDelegate_AxisActive(
                cursor->MoveDownActionName, Delegate(this, &GamepadSliderCapture::OnMoveSliderLeft));
        }
    }
    // Runs even when the cursor controller is gone, so the captured flag does not survive into the
    // next enable.
    EndCapture();
}

void GamepadSliderCapture::OnButtonEnterPointer() { OnSliderOver(true); }

void GamepadSliderCapture::OnButtonExitPointer() { OnSliderOver(false); }

void GamepadSliderCapture::OnButtonSelect(bool selected) { OnSliderOver(selected); }

// Drops the icon and makes it anew on each call, because it depends on the capture and not on the
// hover: it stays when the pointer leaves in the middle of a capture. ManualClick and EndCapture
// pass the unchanged hover state just to refresh it.
void GamepadSliderCapture::OnSliderOver(bool over) {
    HideButtonIcon();
    if (GamepadManager::IsEnabled() && mIsSliderCaptured && !MoveButtonName.empty()) ShowButtonIcon(MoveButtonName);
    mIsSliderOver = over;
}

void GamepadSliderCapture::ShowButtonIcon(const std::string& buttonName) {
    const Ref<GamepadManager> manager = GamepadManager::Instance();
    const Ref<GamepadIconsList> icons = manager ? manager->IconsList() : nullptr;
    const Ref<GamepadButtonIcon> iconTemplate = icons ? icons->GetButtonIconPrefab(buttonName, false) : nullptr;
    if (iconTemplate) mButtonIcon = iconTemplate->Create(&Owner(), IconPoint, buttonName, false);
}

void GamepadSliderCapture::HideButtonIcon() {
    // The member is emptied before the icon is torn down, so a second call finds nothing to
    // destroy.
    const Ref<GamepadButtonIcon> icon = std::exchange(mButtonIcon, nullptr);
    if (!icon) return;
    icon->ToDestroy = true;
    icon->Delete();
    Destroy(&icon->Owner());
}

void GamepadSliderCapture::OnPressSlider(const ActionEvent& /*event*/) {
    if (mIsSliderOver) ManualClick();
}

void GamepadSliderCapture::ManualClick() {
    if (mIsSliderCaptured) return;
    if (const Ref<GamepadCursorController> cursor = GamepadCursorController::Instance())
        cursor->SetMoveLocked(true, this);
    // Must be set before the refresh below, since OnSliderOver reads it to decide whether the icon
    // shows.
    mIsSliderCaptured = true;
    OnSliderOver(mIsSliderOver);
}

// Hover is not checked here, so letting go ends the capture even after the pointer has left.
void GamepadSliderCapture::OnReleaseSlider(const ActionEvent& /*event*/) { EndCapture(); }

void GamepadSliderCapture::EndCapture() {
    // A release without a capture stops here and does not touch the cursor's lock.
    if (!mIsSliderCaptured) return;
    mIsSliderCaptured = false;
    if (const Ref<GamepadCursorController> cursor = GamepadCursorController::Instance())
        cursor->SetMoveLocked(false, this);
    OnSliderOver(mIsSliderOver);
}

// The sign is applied here, so a left or down action reports its deflection as a positive axis:
// 0.5 arrives in OnMoveSlider as -0.5.
void GamepadSliderCapture::OnMoveSliderLeft(const ActionEvent& event) { OnMoveSlider(-event.axis); }

void GamepadSliderCapture::OnMoveSliderRight(const ActionEvent& event) { OnMoveSlider(event.axis); }

void GamepadSliderCapture::OnMoveSlider(float delta) {
    // HasElement has to pass before ElementValue is called, because the derived classes use their
    // element reference unchecked.
    if (!GamepadManager::IsEnabled() || !HasElement() || !mIsSliderCaptured) return;
    // With value 0.95, Speed 2, full deflection and a 0.05 s frame the sum is 1.05, which is
    // clamped to 1.
    SetElementValue(std::clamp(ElementValue() + Speed * delta * Time::Delta(), 0.0f, 1.0f));
}

bool GamepadSliderControlButton::HasElement() const { return static_cast<bool>(SliderElement); }

float GamepadSliderControlButton::ElementValue() const { return SliderElement->Value(); }

void GamepadSliderControlButton::SetElementValue(float value) { SliderElement->SetValue(value); }

bool GamepadOnlySliderControlButton::HasElement() const { return static_cast<bool>(SliderElement); }

float GamepadOnlySliderControlButton::ElementValue() const { return SliderElement->NormalizedValue(); }

// The stick moves a share of the range, whatever the slider's own range is.
void GamepadOnlySliderControlButton::SetElementValue(float value) {
    // Reverses the normalized reading: in a range of 10 to 30, a value of 0.25 sets 10 + 0.25 * 20
    // = 15.
    SliderElement->SetValue(SliderElement->MinValue + value * (SliderElement->MaxValue - SliderElement->MinValue));
}

} // namespace VX
