/*
 * Passes clicks on the mail screens to the object that carries out the action. Row, log-out, close
 * and send clicks go to their screen, an account click goes straight to a Mailbox, and the two
 * sign-in keys go to the authentication controller. The handlers keep no state of their own; with
 * its reference unset a click does nothing, except on the account button, which logs an error.
 */
#include "AdvEngine/Minigames/Email/MailButtons.h"

#include "AdvEngine/Minigames/Email/AuthenticationController.h"
#include "AdvEngine/Minigames/Email/LetterVisual.h"
#include "AdvEngine/Minigames/Email/Mailbox.h"
#include "AdvEngine/Minigames/Email/MailboxVisual.h"

ENGINE_TYPE(Minigames::Email::MailboxLetterButton, VX::ButtonHandler, mailbox);
ENGINE_TYPE(Minigames::Email::MailboxLogoutButton, VX::ButtonHandler, mailbox);
ENGINE_TYPE(Minigames::Email::LetterCloseButton, VX::ButtonHandler, letter);
ENGINE_TYPE(Minigames::Email::LetterSendButton, VX::ButtonHandler, letter);
ENGINE_TYPE(Minigames::Email::MailboxOpenButton, VX::ButtonHandler, mailbox);
ENGINE_TYPE(Minigames::Email::AuthenticationButton, VX::ButtonHandler, ControllerAuthentication);
ENGINE_TYPE(Minigames::Email::AddVerificationButton, VX::ButtonHandler, ControllerAuthentication);

namespace Minigames::Email {

void MailboxLetterButton::OnButtonClick() {
    // The row hands over its own object, because LetterClick finds the letter through the
    // LetterPlace on it.
    if (mailbox) mailbox->LetterClick(&Owner());
}

void MailboxLogoutButton::OnButtonClick() {
    if (mailbox) mailbox->LogoutClick();
}

void LetterCloseButton::OnButtonClick() {
    if (letter) letter->CloseClick();
}

void LetterSendButton::OnButtonClick() {
    if (letter) letter->SendClick();
}

void MailboxOpenButton::OnButtonClick() {
    if (!mailbox) {
        Log::Error("MailboxOpenButton: no mailbox to open on " + Owner().Name(), this);
        return;
    }
    // This path raises Mailbox::OnOpen without CheckAuthentication or CheckAddVerification.
    mailbox->Open();
}

void AuthenticationButton::OnButtonClick() {
    if (ControllerAuthentication) ControllerAuthentication->AuthenticationClick();
}

void AddVerificationButton::OnButtonClick() {
    if (ControllerAuthentication) ControllerAuthentication->AddVerificationClick();
}

} // namespace Minigames::Email
