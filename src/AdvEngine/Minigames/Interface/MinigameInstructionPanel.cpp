/*
 * Holds gameplay while a modal rules panel is open: a click on the open button takes the lock, and
 * a click on a close button starts a routine that gives it back a frame later. The button
 * subscriptions last from OnCreate to OnDestroy, while each OnEnable releases the lock and rewinds
 * the fade.
 */
#include "AdvEngine/Minigames/Interface/MinigameInstructionPanel.h"

#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/Interface/ButtonBase.h"
#include "Engine/Motion/TweenAnimation.h"

ENGINE_TYPE(Minigames::MinigameInstructionPanel, Engine::Component, OpenButton, CloseButtons, Modal, FadeAnimation);

namespace Minigames {

void MinigameInstructionPanel::OnCreate() {
    if (OpenButton) {
        OpenButton->OnClickEvent.Add(this, &MinigameInstructionPanel::OnOpenButtonClick);
    } else {
        Log::Error("MinigameInstructionPanel: OpenButton is not selected!", this);
    }
    for (const Ref<ButtonBase>& close : CloseButtons) {
        if (close) close->OnClickEvent.Add(this, &MinigameInstructionPanel::OnCloseButtonClick);
    }
}

void MinigameInstructionPanel::OnDestroy() {
    if (OpenButton) OpenButton->OnClickEvent.Remove(this, &MinigameInstructionPanel::OnOpenButtonClick);
    for (const Ref<ButtonBase>& close : CloseButtons) {
        if (close) close->OnClickEvent.Remove(this, &MinigameInstructionPanel::OnCloseButtonClick);
    }
}

void MinigameInstructionPanel::OnEnable() {
    // A panel switched off while open must not leave gameplay held when it comes back.
    if (const Ref<GameManager> game = GameManager::Instance()) {
        // Names the same owner as the lock taken in OnOpenButtonClick.
        game->SetGameplayLocked(false, &Owner(), /*bHideCursor=*/false);
    }
    if (FadeAnimation) {
        FadeAnimation->Rewind();
    } else {
        Log::Error("MinigameInstructionPanel: FadeAnimation is not selected!", this);
    }
}

void MinigameInstructionPanel::OnOpenButtonClick() {
    const Ref<GameManager> game = GameManager::Instance();
    // When gameplay is already locked, by this panel or by other code, the click takes no further
    // lock.
    if (!Modal || !game || game->IsGameplayLocked()) return;
    game->SetGameplayLocked(true, &Owner(), /*bHideCursor=*/false);
}

void MinigameInstructionPanel::OnCloseButtonClick() {
    // A panel that is not modal takes no lock on opening, so it has none to give back.
    if (Modal) StartRoutine(UnLockGameplay());
}

Routine MinigameInstructionPanel::UnLockGameplay() {
    // A frame later, so that the closing click does not reach the board behind.
    co_await NextFrame();
    // Looked up after the wait, since the manager may have gone during that frame.
    if (const Ref<GameManager> game = GameManager::Instance()) {
        game->SetGameplayLocked(false, &Owner(), /*bHideCursor=*/false);
    }
}

} // namespace Minigames
