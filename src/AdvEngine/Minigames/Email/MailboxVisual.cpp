/*
 * Draws the open mailbox as a list of rows and passes row and log-out clicks on as letter and
 * mailbox events. The Mailbox open event sets CurrentMailBox, shows the object and calls Refresh;
 * closing a letter refreshes again, since its marks may have changed. Refresh recounts, fills the
 * rows and then raises OnRefresh for listeners such as the heading.
 */
#include "AdvEngine/Minigames/Email/MailboxVisual.h"

#include "AdvEngine/Minigames/Email/Letter.h"
#include "AdvEngine/Minigames/Email/LetterPlace.h"
#include "AdvEngine/Minigames/Email/Mailbox.h"

ENGINE_TYPE(Minigames::Email::MailboxVisual, Engine::Component, LettersPlaces);

namespace Minigames::Email {

void MailboxVisual::OnFirstFrame() {
    Mailbox::OnOpen.Add(this, &MailboxVisual::OnMailboxOpen);
    Mailbox::OnClose.Add(this, &MailboxVisual::OnMailboxClose);
    Letter::OnClose.Add(this, &MailboxVisual::OnLetterClose);
    // Hidden only after subscribing; the subscriptions last until destruction, because the hidden
    // screen must still hear the next opening.
    Owner().SetActive(false);
}

void MailboxVisual::OnDestroy() {
    Mailbox::OnOpen.Remove(this, &MailboxVisual::OnMailboxOpen);
    Mailbox::OnClose.Remove(this, &MailboxVisual::OnMailboxClose);
    Letter::OnClose.Remove(this, &MailboxVisual::OnLetterClose);
}

void MailboxVisual::OnMailboxOpen(Ref<Mailbox> mailbox) {
    CurrentMailBox = mailbox;
    Owner().SetActive(true);
    Refresh();
}

void MailboxVisual::OnMailboxClose(Ref<Mailbox> /*mailbox*/) {
    CurrentMailBox = nullptr;
    Owner().SetActive(false);
}

void MailboxVisual::OnLetterClose(Ref<Letter> /*letter*/) { Refresh(); }

void MailboxVisual::CalculateLetters() {
    _DraftCount = 0;
    _ReadCount = 0;
    _UnreadCount = 0;
    if (!CurrentMailBox) return;
    for (const Ref<Letter>& letter : CurrentMailBox->Letters) {
        if (!letter) continue;
        // A draft is also counted as read or unread, so the three counts can add up to more than
        // the letters: one unread draft and one read letter give 1 draft, 1 read and 1 unread.
        if (letter->IsDraft()) ++_DraftCount;
        if (letter->IsRead()) {
            ++_ReadCount;
        } else {
            ++_UnreadCount;
        }
    }
}

void MailboxVisual::Refresh() {
    // Runs before the null test so that the counts return to zero when no mailbox is open.
    CalculateLetters();
    if (!CurrentMailBox) return;
    const std::vector<Ref<Letter>>& letters = CurrentMailBox->Letters;
    for (size_t i = 0; i < LettersPlaces.size(); ++i) {
        const Ref<LetterPlace>& place = LettersPlaces[i];
        if (!place) {
            Log::Error(fmt::format("MailboxVisual: row {} of {} is unset", i, Owner().Name()), this);
            continue;
        }
        // Row i shows letter i: with five rows and three letters, rows 0 to 2 are shown and rows 3
        // and 4 are hidden. An unset letter hides its row without moving later letters up.
        const bool shown = i < letters.size() && letters[i];
        if (i < letters.size() && !letters[i]) {
            Log::Error(fmt::format("MailboxVisual: letter {} of the mailbox {} is unset", i, CurrentMailBox->Name()),
                       this);
        }
        place->Owner().SetActive(shown);
        if (shown) place->ShowLetter(letters[i]);
    }
    OnRefresh.Raise(CurrentMailBox, this);
}

void MailboxVisual::LetterClick(Ref<SceneObject> row) {
    if (!row) return;
    const Ref<LetterPlace> place = row->GetComponent<LetterPlace>();
    if (!place || !place->CurrentLetter()) return;
    place->CurrentLetter()->Open();
}

void MailboxVisual::LogoutClick() {
    // Closing makes OnMailboxClose clear CurrentMailBox during the call, so a local reference
    // holds the mailbox.
    const Ref<Mailbox> mailbox = CurrentMailBox;
    if (!mailbox) return;
    mailbox->Close();
    CurrentMailBox = nullptr;
}

} // namespace Minigames::Email
