/*
 * Matches entered names and passwords against mailboxes and opens the one that fits.
 * OnAuthentication finds a mailbox by name, then either opens it or keeps it in requesting_ and
 * asks for the second password, which OnAddVerification tries on that mailbox. CurrentMailbox is
 * set through the Mailbox open and close events, so it also follows mailboxes opened by other
 * routes.
 */
#include "AdvEngine/Minigames/Email/MailboxController.h"

#include "AdvEngine/Minigames/Email/AuthenticationController.h"
#include "AdvEngine/Minigames/Email/Mailbox.h"
#include "AdvEngine/Minigames/Email/MailboxesContainer.h"

#include <algorithm>

ENGINE_TYPE(Minigames::Email::MailboxController, Engine::Component, Mailboxes, CurrentMailbox);

namespace Minigames::Email {

void MailboxController::OnFirstFrame() {
    if (!Mailboxes) Mailboxes = FindComponent<MailboxesContainer>();
}

// Heard only while enabled: a board of another difficulty, put away, neither signs in nor opens its own screens.
void MailboxController::OnEnable() {
    AuthenticationController::OnAuthentication.Add(this, &MailboxController::OnAuthentication);
    AuthenticationController::OnAddVerification.Add(this, &MailboxController::OnAddVerification);
    Mailbox::OnOpen.Add(this, &MailboxController::OnMailboxOpen);
    Mailbox::OnClose.Add(this, &MailboxController::OnMailboxClose);
}

void MailboxController::OnDisable() {
    AuthenticationController::OnAuthentication.Remove(this, &MailboxController::OnAuthentication);
    AuthenticationController::OnAddVerification.Remove(this, &MailboxController::OnAddVerification);
    Mailbox::OnOpen.Remove(this, &MailboxController::OnMailboxOpen);
    Mailbox::OnClose.Remove(this, &MailboxController::OnMailboxClose);
    requesting_ = nullptr;
}

bool MailboxController::OnAuthentication(const AuthenticationData& data) {
    // A new name drops the pending request first, so after a failed entry no earlier mailbox still
    // waits for a password.
    requesting_ = nullptr;
    // While a mailbox is open it is the sole candidate. With neither an open mailbox nor a
    // container the list holds one null, which the search rejects, so the sign-in fails as for a
    // wrong name.
    std::vector<Ref<Mailbox>> candidates{CurrentMailbox};
    if (!CurrentMailbox && Mailboxes) candidates = Mailboxes->Mailboxes;
    const auto match = std::ranges::find_if(
        candidates, [&](const Ref<Mailbox>& mailbox) { return mailbox && mailbox->CheckAuthentication(data); });
    if (match == candidates.end()) {
        OnErrorAuthentication.Raise();
        return false;
    }
    const Ref<Mailbox> mailbox = *match;
    if (mailbox->AddVerification) {
        // Stored before the event, so a listener that answers at once finds the request in place.
        requesting_ = mailbox;
        AddVerificationRequest.Raise(mailbox);
    } else {
        mailbox->Open();
    }
    return true;
}

// Only the mailbox whose name was entered is tried: a password of another mailbox opens nothing.
bool MailboxController::OnAddVerification(const std::string& password) {
    if (CurrentMailbox) return Verify(CurrentMailbox, password);
    if (!requesting_) return false;
    // The local reference stays valid if a listener of the opening disables this controller, which
    // clears requesting_.
    const Ref<Mailbox> mailbox = requesting_;
    if (!Verify(mailbox, password)) return false;
    requesting_ = nullptr;
    return true;
}

bool MailboxController::Verify(const Ref<Mailbox>& mailbox, const std::string& password) {
    if (!mailbox->AddVerification || !mailbox->CheckAddVerification(password)) return false;
    mailbox->Open();
    return true;
}

void MailboxController::OnMailboxOpen(Ref<Mailbox> mailbox) { CurrentMailbox = mailbox; }
void MailboxController::OnMailboxClose(Ref<Mailbox> /*mailbox*/) { CurrentMailbox = nullptr; }

} // namespace Minigames::Email
