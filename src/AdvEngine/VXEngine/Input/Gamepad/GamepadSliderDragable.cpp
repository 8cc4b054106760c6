/*
 * Moves an image's fill by an axis action for as long as a press keeps the slider captured. The
 * over-zone reports to ZoneOver, which records the hover and swaps the icon. A press while hovered
 * locks the cursor and sets the captured flag, OnMoveSlider then changes the fill, and a release
 * or disabling undoes the capture. Starting and ending a capture both call ZoneOver again with the
 * current hover state, so the icon follows the capture too.
 */
#include "AdvEngine/VXEngine/Input/Gamepad/GamepadSliderDragable.h"

#include "AdvEngine/VXEngine/Input/Gamepad/GamepadButtonsMenu.h"
#include "AdvEngine/VXEngine/Input/Gamepad/GamepadCursorController.h"
#include "AdvEngine/VXEngine/Input/Gamepad/GamepadManager.h"
#include "AdvEngine/VXEngine/Input/Gamepad/GamepadZoneIcon.h"
#include "Engine/Core/Lists.h"
#include "Engine/Input/InputPlayer.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Physics/Collider3D.h"
#include "Engine/UI/Image.h"

ENGINE_TYPE(VX::GamepadSliderDragable, VX::GamepadButton, PressIconPrefab, MoveIconPrefab, PressActionName,
            MoveActionName, Speed);

namespace VX {

namespace {

using Delegate = GamepadManager::ActionDelegate;

} // namespace

void GamepadSliderDragable::OnCreate() {
    GamepadButton::OnCreate();
    MySlider = Owner().GetComponent<UI::Image>();
    MyCollider = Owner().GetComponentInChildren<Collider3D>(Inactive::Include);
    MyCollider2D = Owner().GetComponentInChildren<Collider2D>(Inactive::Include);
}

// The slider takes the press and its move action itself.
void GamepadSliderDragable::OnEnable() {
    GamepadButton::OnEnable();
    if (OverZone) Lists::AddOnce(OverZone->OnZoneOverHandlers, Ref<IZoneOverHandler>(this));
    if (!PressActionName.empty()) {
        GamepadManager::AddInputEventDelegate_ButtonPress(PressActionName,
                                                          Delegate(this, &GamepadSliderDragable::OnPressSlider));
        GamepadManager::AddInputEventDelegate_ButtonRelease(PressActionName,
                                                            Delegate(this, &GamepadSliderDragable::OnReleaseSlider));
    }
    if (!MoveActionName.empty())
        GamepadManager::AddInputEventDelegate_AxisActive(MoveActionName,
                                                         Delegate(this, &GamepadSliderDragable::OnMoveSlider));
}

// A capture that runs when the slider goes ends here, or the cursor would stay locked for good.
void GamepadSliderDragable::OnDisable() {
    GamepadButton::OnDisable();
    if (OverZone) std::erase(OverZone->OnZoneOverHandlers, Ref<IZoneOverHandler>(this));
    if (!PressActionName.empty()) {
        GamepadManager::RemoveInputEventDelegate_ButtonPress(PressActionName,
                                                             Delegate(this, &GamepadSliderDragable::OnPressSlider));
        GamepadManager::RemoveInputEventDelegate_ButtonRelease(PressActionName,
                                                               Delegate(this, &GamepadSliderDragable::OnReleaseSlider));
    }
    if (!MoveActionName.empty())
        GamepadManager::RemoveInputEventDelegate_AxisActive(MoveActionName,
                                                            Delegate(this, &GamepadSliderDragable::OnMoveSlider));
    EndCapture();
    // Comes after EndCapture, which can go through ZoneOver and create a new icon if the slider
    // still counts as enabled.
    if (const Ref<GamepadZoneIcon> icon = std::exchange(icon_, nullptr)) Destroy(&icon->Owner());
}

// The old icon goes first on each call, so at most one exists. A captured slider gets the move
// icon whether hovered or not, a free one gets the press icon while hovered, and otherwise there
// is none. The result is false only when gamepads are off.
bool GamepadSliderDragable::ZoneOver(Ref<GestureObjectBase> /*object*/, bool over) {
    if (const Ref<GamepadZoneIcon> icon = std::exchange(icon_, nullptr)) Destroy(&icon->Owner());
    if (!GamepadManager::IsEnabled()) {
        // The hover is recorded even with gamepads off, so a press after they come back on still
        // finds the right state.
        isSliderOver_ = over;
        return false;
    }
    Ref<GamepadZoneIcon> iconTemplate;
    if (isSliderCaptured_) {
        iconTemplate = MoveIconPrefab;
    } else if (!over) {
        isSliderOver_ = false;
        return true;
    } else {
        iconTemplate = PressIconPrefab;
    }
    if (iconTemplate) icon_ = GamepadZoneIcon::Create(&iconTemplate->Owner(), Owner().Parent(), Owner().Position());
    isSliderOver_ = over;
    return true;
}

void GamepadSliderDragable::OnPressSlider(const ActionEvent& /*event*/) {
    // An active list menu calls ManualClick on its own click, so the press is left to it.
    if (mGamepadMenu && mGamepadMenu->GetIsMenuActivated()) return;
    if (isSliderOver_) ManualClick();
}

void GamepadSliderDragable::ManualClick() {
    if (isSliderCaptured_) return;
    if (const Ref<GamepadCursorController> cursor = GamepadCursorController::Instance())
        cursor->SetMoveLocked(true, this);
    // Must be set before ZoneOver runs, which reads it to choose the move icon over the press
    // icon.
    isSliderCaptured_ = true;
    ZoneOver(OverZone, isSliderOver_);
}

void GamepadSliderDragable::OnReleaseSlider(const ActionEvent& /*event*/) { EndCapture(); }

void GamepadSliderDragable::EndCapture() {
    if (!isSliderCaptured_) return;
    isSliderCaptured_ = false;
    if (const Ref<GamepadCursorController> cursor = GamepadCursorController::Instance())
        cursor->SetMoveLocked(false, this);
    // A slider that is being disabled gets no fresh icon, as nobody would be hovering it to have
    // it removed.
    if (IsActiveAndEnabled()) ZoneOver(OverZone, isSliderOver_);
}

bool GamepadSliderDragable::IsVisible() const {
    return (MySlider && MySlider->Tint().a > 0) || (MyCollider && MyCollider->IsEnabled()) ||
           (MyCollider2D && MyCollider2D->IsEnabled());
}

void GamepadSliderDragable::OnMoveSlider(const ActionEvent& event) {
    if (!GamepadManager::IsEnabled() || !IsVisible() || !isSliderCaptured_ || !MySlider) return;
    // The axis sign gives the direction: axis -0.5, Speed 2 and a 0.02 s frame take a fill of 0.5
    // to 0.48.
    MySlider->SetFillAmount(MySlider->FillAmount() + event.axis * Speed * Time::Delta());
}

} // namespace VX
