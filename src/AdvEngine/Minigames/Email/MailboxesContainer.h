#pragma once

#include "AdvEngine/Game.h"

namespace Minigames::Email {

class Letter;
class Mailbox;

/// Every mailbox that one can sign in to on this screen. It tells OnOpenMail at its first frame, and again at every
/// letter opened while it is enabled, so that the lists that show the mailboxes can fill themselves.
class MailboxesContainer : public Component {
public:
    std::vector<Ref<Mailbox>> Mailboxes;

    static inline StaticEvent<const std::vector<Ref<Mailbox>>&> OnOpenMail;

    void _OnOpenMail();

protected:
    void OnFirstFrame() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnLetterOpen(Ref<Letter> letter);
};

} // namespace Minigames::Email
