/*
 * Runs the screen of the open letter: it hides itself on its first frame, appears on
 * Letter::OnOpen and hides again on Letter::OnClose. The buttons act on the letter, and closing
 * comes back here through its event.
 */
#include "AdvEngine/Minigames/Email/LetterVisual.h"

#include "AdvEngine/Minigames/Email/Letter.h"
#include "AdvEngine/Minigames/Email/LetterPlace.h"

ENGINE_TYPE(Minigames::Email::LetterVisual, Engine::Component, SendButton, LetterPlace);

namespace Minigames::Email {

void LetterVisual::OnFirstFrame() {
    // Bound until OnDestroy and not merely while enabled, since the hidden screen must still hear
    // OnOpen.
    Letter::OnOpen.Add(this, &LetterVisual::OnLetterOpen);
    Letter::OnClose.Add(this, &LetterVisual::OnLetterClose);
    Owner().SetActive(false);
}

void LetterVisual::OnDestroy() {
    Letter::OnOpen.Remove(this, &LetterVisual::OnLetterOpen);
    Letter::OnClose.Remove(this, &LetterVisual::OnLetterClose);
}

void LetterVisual::OnLetterOpen(Ref<Letter> letter) {
    CurrentLetter = letter;
    // Marked read before Refresh, so that the marks are drawn as read. OnRead is raised at every
    // opening, also for a letter read before.
    if (letter) letter->Read();
    Owner().SetActive(true);
    Refresh();
}

void LetterVisual::OnLetterClose(Ref<Letter> /*letter*/) {
    CurrentLetter = nullptr;
    Owner().SetActive(false);
}

void LetterVisual::Refresh() {
    if (!CurrentLetter) {
        Log::Error("LetterVisual::Refresh: Current letter == null!", this);
        return;
    }
    if (!LetterPlace) {
        Log::Error("LetterVisual::Refresh: LetterPlace == null!", this);
        return;
    }
    if (SendButton) SendButton->SetActive(CurrentLetter->IsDraft());
    LetterPlace->ShowLetter(CurrentLetter);
}

void LetterVisual::CloseClick() {
    // A reference of its own, because OnLetterClose clears CurrentLetter while Close is still
    // running.
    const Ref<Letter> letter = CurrentLetter;
    if (!letter) return;
    letter->Close();
    CurrentLetter = nullptr;
}

void LetterVisual::SendClick() {
    if (!CurrentLetter) return;
    CurrentLetter->Send();
    // Redrawn because the letter is no longer a draft: the send button goes and the delivered mark
    // replaces the draft one.
    Refresh();
}

} // namespace Minigames::Email
