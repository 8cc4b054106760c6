#pragma once

#include "AdvEngine/Game.h"

namespace Minigames::Email {

class Mailbox;
class MailboxesContainer;
struct AuthenticationData;

/// Signs the player in: matches what the sign-in panel hands over against the mailboxes of its container, opens the
/// mailbox that matches, or first asks for its second password. It holds the open mailbox until it is closed.
class MailboxController : public Component {
public:
    /// The first container of the loaded scenes when unset.
    Ref<MailboxesContainer> Mailboxes;
    Ref<Mailbox> CurrentMailbox;

    static inline StaticEvent<> OnErrorAuthentication;
    /// A mailbox whose name was entered asks for its second password.
    static inline StaticEvent<Ref<Mailbox>> AddVerificationRequest;

    bool OnAuthentication(const AuthenticationData& data);
    bool OnAddVerification(const std::string& password);

protected:
    void OnFirstFrame() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnMailboxOpen(Ref<Mailbox> mailbox);
    void OnMailboxClose(Ref<Mailbox> mailbox);
    /// Accepts the password for this mailbox alone: it opens.
    bool Verify(const Ref<Mailbox>& mailbox, const std::string& password);

    /// The mailbox that asked for its second password, until it opens or another name is entered.
    Ref<Mailbox> requesting_;
};

} // namespace Minigames::Email
