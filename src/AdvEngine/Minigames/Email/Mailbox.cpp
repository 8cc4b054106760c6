#include "AdvEngine/Minigames/Email/Mailbox.h"

#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/Minigames/Email/Letter.h"

ENGINE_TYPE(Minigames::Email::Mailbox, Engine::Asset, name_, surname_, AddVerification, AddPassword,
            AddPasswordUncorrect, AddPasswordActionAvailability, Letters);

namespace Minigames::Email {

void Mailbox::Open() { OnOpen.Raise(this); }
void Mailbox::Close() { OnClose.Raise(this); }

} // namespace Minigames::Email
