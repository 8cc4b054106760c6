/*
 * Changes an image's fill from an axis action while the object is visible and, with NeedOver,
 * hovered or selected. Enabling subscribes OnMove under ActionName and disabling removes it, each
 * alongside the base button's own work. The icon follows the same NeedOver rule as the movement.
 */
#include "AdvEngine/VXEngine/Input/Gamepad/GamepadSlider.h"

#include "AdvEngine/VXEngine/Input/Gamepad/GamepadManager.h"
#include "Engine/Input/InputPlayer.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Physics/Collider3D.h"
#include "Engine/UI/Image.h"

ENGINE_TYPE(VX::GamepadSlider, VX::GamepadButton, Speed, NeedOver);

namespace VX {

namespace {

using Delegate = GamepadManager::ActionDelegate;

} // namespace

void GamepadSlider::OnCreate() {
    GamepadButton::OnCreate();
    MySlider = Owner().GetComponent<UI::Image>();
    MyCollider = Owner().GetComponentInChildren<Collider3D>(Inactive::Include);
    MyCollider2D = Owner().GetComponentInChildren<Collider2D>(Inactive::Include);
}

void GamepadSlider::OnEnable() {
    GamepadButton::OnEnable();
    if (!ActionName.empty())
        GamepadManager::AddInputEventDelegate_AxisActive(ActionName, Delegate(this, &GamepadSlider::OnMove));
}

void GamepadSlider::OnDisable() {
    if (!ActionName.empty())
        GamepadManager::RemoveInputEventDelegate_AxisActive(ActionName, Delegate(this, &GamepadSlider::OnMove));
    GamepadButton::OnDisable();
}

// The cursor is over it, or a list menu has selected it.
bool GamepadSlider::GetActive() const { return IsOver() || GetButtonActivate(); }

// One visible part is enough: an image with alpha above zero or an enabled collider on the object
// or below it.
bool GamepadSlider::IsVisible() const {
    return (MySlider && MySlider->Tint().a > 0) || (MyCollider && MyCollider->IsEnabled()) ||
           (MyCollider2D && MyCollider2D->IsEnabled());
}

void GamepadSlider::OnMove(const ActionEvent& event) {
    if (!GamepadManager::IsEnabled() || !IsVisible() || (NeedOver && !GetActive()) || !MySlider) return;
    // Scaling by the frame time keeps the speed independent of the frame rate: axis 0.5, Speed 1
    // and a 0.02 s frame add 0.01.
    MySlider->SetFillAmount(MySlider->FillAmount() + event.axis * Speed * Time::Delta());
}

void GamepadSlider::ShowButtonIcon() {
    if (!NeedOver || GetActive()) GamepadButton::ShowButtonIcon();
}

void GamepadSlider::OnButtonOver(bool over) {
    if (!GamepadManager::IsEnabled() || !ShowIcon || !NeedOver) return;
    if (over)
        ShowButtonIcon();
    else
        HideButtonIcon();
}

} // namespace VX
