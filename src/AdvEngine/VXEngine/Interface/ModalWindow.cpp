/*
 * Keeps one static stack of windows and switches buttons off and on as it changes. A window joins
 * the stack on creation but locks what lies below it from its first frame: the window underneath,
 * or, for the bottom window, the enabled buttons that belong to no window. Each lock records what
 * it switched off, and the matching unlock restores just those. Buttons that start later arrive
 * through ButtonBase::OnStartButton and are handed to their own window or switched off as
 * outsiders.
 */
#include "AdvEngine/VXEngine/Interface/ModalWindow.h"

#include "AdvEngine/VXEngine/Interface/ButtonBase.h"

ENGINE_TYPE(VX::ModalWindow, Engine::Component, OnStart);

namespace VX {
namespace {

RunStatic<std::vector<Ref<ModalWindow>>> windows;
/// Buttons outside every window that the bottom window switched off.
RunStatic<std::vector<Ref<ButtonBase>>> disabledOthers;

void AddOnce(std::vector<Ref<ButtonBase>>& list, Ref<ButtonBase> button) {
    if (std::ranges::find(list, button) == list.end()) list.push_back(button);
}

void SwitchOff(Ref<ButtonBase> button) { button->SetButtonEnabled(false, false); }

void SwitchOn(Ref<ButtonBase> button) { button->SetButtonEnabled(true, false); }

} // namespace

bool ModalWindow::ModalWindowExists() { return !windows->empty(); }

const std::vector<Ref<ModalWindow>>& ModalWindow::Windows() { return *windows; }

bool ModalWindow::CheckIfButtonHaveModal(Ref<ButtonBase> button) {
    return std::ranges::any_of(
        *windows, [&](const Ref<ModalWindow>& window) { return window && window->CheckButtonExists(button); });
}

// Looks at the scene objects rather than the stack, so it also finds a window that has not joined
// the stack.
bool ModalWindow::RootHasModal(Ref<ButtonBase> button) {
    const Ref<SceneObject> root = button->Owner().Root();
    return root && root->GetComponentInChildren<ModalWindow>(Inactive::Include);
}

bool ModalWindow::CheckButtonExists(Ref<ButtonBase> button) const {
    return std::ranges::find(mThisButtons, button) != mThisButtons.end();
}

void ModalWindow::OnCreate() {
    // The search starts at the root of the hierarchy, so buttons beside or above the window's
    // object belong to it too, inactive ones included.
    const Ref<SceneObject> root = Owner().Root();
    mThisButtons = root->GetComponentsInChildren<ButtonBase>(Inactive::Include);
    windows->push_back(this);
}

void ModalWindow::OnFirstFrame() {
    ButtonBase::OnStartButton.Add(this, &ModalWindow::ButtonAdd);
    subscribed_ = true;
    LockUnlockBefore(true);
}

void ModalWindow::OnDestroy() {
    // A window destroyed before its first frame never subscribed.
    if (subscribed_) ButtonBase::OnStartButton.Remove(this, &ModalWindow::ButtonAdd);
    // The unlock must come before the erase, because LockUnlockBefore finds the window below
    // through this window's place in the stack.
    LockUnlockBefore(false);
    std::erase(*windows, Ref<ModalWindow>(this));
}

void ModalWindow::OnStart() { LockUnlockBefore(true); }

void ModalWindow::AddButton(Ref<ButtonBase> button) {
    if (!button) return;
    if (mLocked) {
        SwitchOff(button);
        AddOnce(mDisabledButtons, button);
    }
    AddOnce(mThisButtons, button);
}

void ModalWindow::SetLockButtons(bool lock) {
    mLocked = lock;
    if (lock) {
        // Buttons that are already off are not recorded, so unlocking leaves them off. The loop
        // runs over a copy, which stays valid if switching a button changes the list.
        for (const Ref<ButtonBase>& button : std::vector(mThisButtons)) {
            if (!button || !button->IsButtonEnabled()) continue;
            SwitchOff(button);
            AddOnce(mDisabledButtons, button);
        }
        return;
    }
    for (const Ref<ButtonBase>& button : std::vector(mDisabledButtons)) {
        if (button && !button->IsButtonEnabled()) SwitchOn(button);
    }
    mDisabledButtons.clear();
}

// Each subscribed window receives the same button. Repeats do no harm: AddOnce keeps the lists
// free of duplicates, and an outside button that is already off is passed over.
void ModalWindow::ButtonAdd(Ref<ButtonBase> button) {
    if (!button) return;
    const Ref<SceneObject> root = button->Owner().Root();
    if (!root) return;
    if (const Ref<ModalWindow> window = root->GetComponentInChildren<ModalWindow>(Inactive::Include)) {
        window->AddButton(button);
        return;
    }
    if (windows->empty() || !button->IsButtonEnabled()) return;
    SwitchOff(button);
    AddOnce(*disabledOthers, button);
}

void ModalWindow::LockUnlockBefore(bool lock) {
    const auto found = std::ranges::find(*windows, Ref<ModalWindow>(this));
    if (found == windows->end()) return;
    const size_t index = found - windows->begin();
    // Closing a window that is not on top restores nothing.
    if (!lock && index + 1 != windows->size()) return;
    // With windows A, B, C, closing C unlocks B. If B closes first, nothing is unlocked and the
    // stack becomes A, C; closing C then finds A directly below and unlocks it.
    if (index > 0) {
        if (const Ref<ModalWindow> below = (*windows)[index - 1]) below->SetLockButtons(lock);
        return;
    }
    if (!lock) {
        // The shared list is emptied before the first button comes back on, so the loop works on
        // its own copy.
        for (const Ref<ButtonBase>& button : std::exchange(*disabledOthers, {})) {
            if (button) SwitchOn(button);
        }
        return;
    }
    for (const Ref<ButtonBase>& button : std::vector(ButtonBase::GetButtonsList())) {
        if (!button || CheckIfButtonHaveModal(button) || !button->IsButtonEnabled() || RootHasModal(button)) continue;
        SwitchOff(button);
        disabledOthers->push_back(button);
    }
}

// This window's buttons are restored before it moves, and the lock then falls on its new
// neighbour, the former top. Moving A up in A, B, C gives B, C, A and locks C, while B stays
// locked from before.
void ModalWindow::MoveOnTop() {
    if (!windows->empty() && windows->back() == Ref<ModalWindow>(this)) return;
    SetLockButtons(false);
    std::erase(*windows, Ref<ModalWindow>(this));
    windows->push_back(this);
    LockUnlockBefore(true);
}

} // namespace VX
