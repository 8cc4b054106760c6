/*
 * Raises OnOpenMail with its mailbox list at the first frame and at each letter opening heard
 * while enabled. Letter::OnOpen is static, so a letter from outside these mailboxes triggers it
 * too, and listeners must accept the same list repeatedly.
 */
#include "AdvEngine/Minigames/Email/MailboxesContainer.h"

#include "AdvEngine/Minigames/Email/Letter.h"
#include "AdvEngine/Minigames/Email/Mailbox.h"

ENGINE_TYPE(Minigames::Email::MailboxesContainer, Engine::Component, Mailboxes);

namespace Minigames::Email {

void MailboxesContainer::OnFirstFrame() { _OnOpenMail(); }
void MailboxesContainer::OnEnable() { Letter::OnOpen.Add(this, &MailboxesContainer::OnLetterOpen); }
void MailboxesContainer::OnDisable() { Letter::OnOpen.Remove(this, &MailboxesContainer::OnLetterOpen); }

void MailboxesContainer::OnLetterOpen(Ref<Letter> /*letter*/) { _OnOpenMail(); }

void MailboxesContainer::_OnOpenMail() { OnOpenMail.Raise(Mailboxes); }

} // namespace Minigames::Email
