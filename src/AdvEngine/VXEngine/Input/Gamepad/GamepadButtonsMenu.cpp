/*
 * Lets a menu be driven by an axis and a click action while sharing the screen with the gamepad
 * cursor. The two take turns: a step in OnSelect activates the menu and locks the cursor, while
 * cursor movement or hovering another usable button deactivates the menu and unlocks it. OnClicked
 * needs both the activated menu and the locked cursor, so a press reaches the menu's selection
 * just while the menu is in charge. Enabled menus hear the same events, and a shared list decides
 * which one answers steps and clicks.
 */
#include "AdvEngine/VXEngine/Input/Gamepad/GamepadButtonsMenu.h"

#include "AdvEngine/VXEngine/Input/Gamepad/GamepadCursorController.h"
#include "AdvEngine/VXEngine/Input/Gamepad/GamepadKeyboard.h"
#include "AdvEngine/VXEngine/Input/Gamepad/GamepadManager.h"
#include "AdvEngine/VXEngine/Input/Gamepad/GamepadSliderDragable.h"
#include "AdvEngine/VXEngine/Input/vxInputManager.h"
#include "AdvEngine/VXEngine/Interface/Buttons/GamepadFeautures/GamepadButton.h"
#include "Engine/Input/InputPlayer.h"

#include <algorithm>

ENGINE_TYPE(VX::GamepadButtonsMenu, Engine::Component, InputMapButtons, SelectActionName, ClickActionName,
            SelectedButton);

namespace VX {

namespace {

using Delegate = GamepadManager::ActionDelegate;

// Disabling a menu takes it out of the list, so the one enabled before it can answer again.
RunStatic<std::vector<Ref<GamepadButtonsMenu>>> listActives;

Ref<GamepadCursorController> Cursor() { return GamepadCursorController::Instance(); }

void SetCursorLocked(bool locked) {
    if (const Ref<GamepadCursorController> cursor = Cursor()) cursor->SetLocked(locked);
}

// A missing controller counts as unlocked, and OnClicked then ignores clicks.
bool CursorLocked() {
    const Ref<GamepadCursorController> cursor = Cursor();
    return cursor && cursor->GetLocked();
}

bool CursorMoveLocked() {
    const Ref<GamepadCursorController> cursor = Cursor();
    return cursor && cursor->GetMoveLocked();
}

bool Usable(const Ref<GamepadButtonBase>& button) { return button && button->IsActive(); }

} // namespace

const std::vector<Ref<GamepadButtonsMenu>>& GamepadButtonsMenu::ListActives() { return *listActives; }

void GamepadButtonsMenu::OnEnable() {
    // Input gathered before the menu was last disabled must not count towards the first step.
    delta = 0;
    listActives->push_back(this);
    if (!SelectActionName.empty())
        GamepadManager::AddInputEventDelegate_AxisActive(SelectActionName,
                                                         Delegate(this, &GamepadButtonsMenu::OnSelect));
    if (!ClickActionName.empty()) {
        GamepadManager::AddInputEventDelegate_ButtonPress(ClickActionName,
                                                          Delegate(this, &GamepadButtonsMenu::OnClickPress));
        GamepadManager::AddInputEventDelegate_ButtonRelease(ClickActionName,
                                                            Delegate(this, &GamepadButtonsMenu::OnClickRelease));
    }
    GamepadCursorController::OnCursorMoveEndEvent.Add(this, &GamepadButtonsMenu::OnCursorMoveEnd);
    GamepadCursorController::OnCursorMoveStartEvent.Add(this, &GamepadButtonsMenu::OnCursorMoveStart);
    GamepadButtonBase::OnButtonOverEvent.Add(this, &GamepadButtonsMenu::OnButtonOver);
    GamepadCursorController::OnGamepadButton.Add(this, &GamepadButtonsMenu::OnCursorGamepadButton);
    if (vxInputManager::IsMouseAvailable())
        vxInputManager::OnMouseActivateChanged.Add(this, &GamepadButtonsMenu::OnMouseActivate);
}

void GamepadButtonsMenu::OnDisable() {
    // Otherwise the cursor could stay locked by a menu that is gone.
    SetCursorLocked(false);
    std::erase(*listActives, Ref<GamepadButtonsMenu>(this));
    if (!SelectActionName.empty())
        GamepadManager::RemoveInputEventDelegate_AxisActive(SelectActionName,
                                                            Delegate(this, &GamepadButtonsMenu::OnSelect));
    if (!ClickActionName.empty()) {
        GamepadManager::RemoveInputEventDelegate_ButtonPress(ClickActionName,
                                                             Delegate(this, &GamepadButtonsMenu::OnClickPress));
        GamepadManager::RemoveInputEventDelegate_ButtonRelease(ClickActionName,
                                                               Delegate(this, &GamepadButtonsMenu::OnClickRelease));
    }
    GamepadCursorController::OnCursorMoveEndEvent.Remove(this, &GamepadButtonsMenu::OnCursorMoveEnd);
    GamepadCursorController::OnCursorMoveStartEvent.Remove(this, &GamepadButtonsMenu::OnCursorMoveStart);
    GamepadButtonBase::OnButtonOverEvent.Remove(this, &GamepadButtonsMenu::OnButtonOver);
    GamepadCursorController::OnGamepadButton.Remove(this, &GamepadButtonsMenu::OnCursorGamepadButton);
    vxInputManager::OnMouseActivateChanged.Remove(this, &GamepadButtonsMenu::OnMouseActivate);
}

void GamepadButtonsMenu::OnFirstFrame() {
    const Ref<GamepadManager> manager = GamepadManager::Instance();
    if (!manager || !manager->IsGamepadEnabled()) return;
    bool first = true;
    // The first usable entry becomes the selection and replaces one set beforehand. The other
    // usable ones are switched off, and each usable slider is given this menu.
    for (const Ref<GamepadButtonBase>& button : InputMapButtons) {
        if (!Usable(button)) continue;
        if (first) {
            SelectedButton = button;
            button->OnActivate(true);
            bButtonMenuAcivated = true;
            SetCursorLocked(true);
            first = false;
        } else {
            button->OnActivate(false);
        }
        if (const Ref<GamepadSliderDragable> slider = button.As<GamepadSliderDragable>()) slider->SetGamePadMenu(this);
    }
}

// The clamp ends the countdown at exactly zero, which OnSelect compares against.
void GamepadButtonsMenu::OnFrame() { fDelaySelect = std::max(0.0f, fDelaySelect - Time::Delta()); }

// Only the menu enabled last answers; one that is not listed (never enabled) answers too.
bool GamepadButtonsMenu::IsTopMenu() const {
    const std::vector<Ref<GamepadButtonsMenu>>& menus = *listActives;
    const bool listed = std::ranges::find(menus, Ref<GamepadButtonsMenu>(this)) != menus.end();
    return !listed || menus.back() == Ref<GamepadButtonsMenu>(this);
}

bool GamepadButtonsMenu::IsInputBlocked() const {
    return bCursorAcivated || GamepadKeyboard::GamepadKeyboardActive() || CursorMoveLocked();
}

void GamepadButtonsMenu::ResetButtons(Ref<GamepadButtonBase> active) {
    // If the wanted button is null or not in the list, the usable entries are all switched off.
    for (const Ref<GamepadButtonBase>& button : InputMapButtons) {
        if (Usable(button)) button->OnActivate(button == active);
    }
}

// The next usable entry after `from` (or before it, going back), wrapping round; none when `from` is the only one.
Ref<GamepadButtonBase> GamepadButtonsMenu::FindNext(Ref<GamepadButtonBase> from, bool forward) const {
    const auto at = std::ranges::find(InputMapButtons, from);
    const size_t count = InputMapButtons.size();
    // An unlisted start counts as entry 0.
    const size_t index = at == InputMapButtons.end() ? 0 : size_t(at - InputMapButtons.begin());
    for (size_t step = 1; step < count; ++step) {
        // With four entries, going forward from 3 tries 0, 1, 2, and going back from 0 tries 3, 2,
        // 1. Adding count before subtracting keeps the unsigned value from wrapping below zero.
        const size_t i = forward ? (index + step) % count : (index + count - step) % count;
        if (Usable(InputMapButtons[i])) return InputMapButtons[i];
    }
    return nullptr;
}

void GamepadButtonsMenu::OnSelect(const ActionEvent& event) {
    if (event.axis == 0 || fDelaySelect != 0 || IsInputBlocked() || !IsTopMenu()) return;
    // Strength adds up whatever its sign: an axis at 0.5 reaches the threshold of 2 on the fourth
    // event, at 1 on the second. The direction of the step comes from the event that completes it.
    // Events during the pause were turned away above and add nothing.
    delta += std::abs(event.axis);
    if (delta < treshold) return;
    delta = 0;
    if (InputMapButtons.empty()) return;
    fDelaySelect = fDelayMax;
    if (!bButtonMenuAcivated) {
        bButtonMenuAcivated = true;
        // Coming back from the cursor, stepping starts at the button under it, provided that
        // button is usable and in this list.
        if (mCursorSelectedButton && mCursorSelectedButton != SelectedButton && Usable(mCursorSelectedButton) &&
            std::ranges::find(InputMapButtons, mCursorSelectedButton) != InputMapButtons.end())
            SelectedButton = mCursorSelectedButton;
        if (SelectedButton) ResetButtons(SelectedButton);
    }
    const Ref<GamepadButtonBase> old = SelectedButton;
    // With no usable selection the step lands on the first usable entry instead of moving past it.
    if (!Usable(SelectedButton)) {
        const auto first = std::ranges::find_if(InputMapButtons, Usable);
        if (first != InputMapButtons.end()) SelectedButton = *first;
    } else {
        SelectedButton->OnActivate(false);
        // Becomes null when no other entry is usable; the next step then picks the first usable
        // one again.
        SelectedButton = FindNext(SelectedButton, event.axis > 0);
    }
    if (SelectedButton && SelectedButton != old) SelectedButton->OnActivate(true);
    // OnClicked ignores clicks while the cursor is unlocked.
    if (SelectedButton) SetCursorLocked(true);
    OnGamepadButtonsMenuSelect.Raise(SelectedButton);
}

void GamepadButtonsMenu::OnClickPress(const ActionEvent& /*event*/) { OnClicked(/*press=*/true); }

void GamepadButtonsMenu::OnClickRelease(const ActionEvent& /*event*/) {
    // Kinds other than GamepadButton act on the press, so their release must not reach OnClicked
    // and click them again.
    if (SelectedButton.As<GamepadButton>()) OnClicked(/*press=*/false);
}

void GamepadButtonsMenu::OnClicked(bool press) {
    if (IsInputBlocked() || !bButtonMenuAcivated || !CursorLocked() || !IsTopMenu()) return;
    if (!Usable(SelectedButton)) return;
    if (const Ref<GamepadSliderDragable> slider = SelectedButton.As<GamepadSliderDragable>()) {
        if (press) slider->ManualClick();
        return;
    }
    if (const Ref<GamepadButton> button = SelectedButton.As<GamepadButton>()) {
        // The button chooses which half of the click it answers to.
        const bool fits = press ? button->IsWorkOnPress() : button->IsWorkOnRelease();
        if (!fits) return;
    }
    SetCursorLocked(true);
    SelectedButton->OnButtonClick();
}

void GamepadButtonsMenu::OnCursorMoveStart() {
    bCursorAcivated = true;
    SetCursorLocked(false);
    if (!bButtonMenuAcivated) return;
    bButtonMenuAcivated = false;
    // SelectedButton itself is kept, so a later step can go on from it; activation passes to the
    // hovered button or, without one, is switched off.
    if (mCursorSelectedButton)
        ResetButtons(mCursorSelectedButton);
    else if (Usable(SelectedButton))
        SelectedButton->OnActivate(false);
}

void GamepadButtonsMenu::OnCursorMoveEnd() {
    bCursorAcivated = false;
    if (bButtonMenuAcivated) SetCursorLocked(true);
}

void GamepadButtonsMenu::OnButtonOver(Ref<GamepadButtonBase> button, bool over) {
    if (!over) {
        mCursorSelectedButton = nullptr;
        return;
    }
    mCursorSelectedButton = button;
    // Hovering a different usable button takes control from the menu. Clearing the selection makes
    // the next step start from that button if it is listed and still hovered, and otherwise land
    // on the first usable entry.
    if (!bButtonMenuAcivated || button == SelectedButton || !Usable(button) || !Usable(SelectedButton)) return;
    bButtonMenuAcivated = false;
    SetCursorLocked(false);
    ResetButtons(button);
    SelectedButton = nullptr;
}

void GamepadButtonsMenu::OnCursorGamepadButton(bool /*press*/, Ref<GamepadButtonBase> /*button*/) {
    SetCursorLocked(false);
}

// Runs for switching on and off alike, and leaves SelectedButton and the menu's activated state as
// they are.
void GamepadButtonsMenu::OnMouseActivate(bool /*active*/) {
    for (const Ref<GamepadButtonBase>& button : InputMapButtons) {
        if (Usable(button)) button->OnActivate(false);
    }
}

} // namespace VX
