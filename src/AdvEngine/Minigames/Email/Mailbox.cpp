/*
 * Announces that a mailbox opens or closes and compares sign-in entries with its stored names and
 * password. Open and Close change nothing in the asset: they raise static events shared by all
 * mailboxes, and the listeners keep track of which one is open.
 */
#include "AdvEngine/Minigames/Email/Mailbox.h"

#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/Minigames/Email/AuthenticationController.h"
#include "AdvEngine/Minigames/Email/EmailRules.h"
#include "AdvEngine/Minigames/Email/Letter.h"

ENGINE_TYPE(Minigames::Email::Mailbox, Engine::Asset, name_, surname_, AddVerification, AddPassword,
            AddPasswordUncorrect, AddPasswordActionAvailability, Letters);

namespace Minigames::Email {

void Mailbox::Open() { OnOpen.Raise(this); }
void Mailbox::Close() { OnClose.Raise(this); }

bool Mailbox::CheckAuthentication(const AuthenticationData& data) const {
    return EmailRules::IsSameName(name_, data.Name) && EmailRules::IsSameName(surname_, data.Surname);
}

bool Mailbox::CheckAddVerification(const std::string& password) const {
    return EmailRules::IsSamePassword(AddPassword, password);
}

std::vector<std::string> Mailbox::GetAvailableAddPasswords() const {
    // With no action set the choices are available at once; otherwise GetExecuted is asked again
    // on each call.
    const bool available = !AddPasswordActionAvailability || AddPasswordActionAvailability->GetExecuted();
    return EmailRules::PasswordChoices(AddPasswordUncorrect, AddPassword, available);
}

} // namespace Minigames::Email
