#pragma once

#include "AdvEngine/Game.h"
#include "AdvEngine/VXEngine/Interface/ButtonHandler.h"

namespace Adv {
class advActionMB;
}

namespace Engine::UI {
class Localize;
}

namespace Minigames::Email {
class Letter;
class Mailbox;
class MailboxVisual;
} // namespace Minigames::Email

namespace VX {
class Collection;
}

namespace QV1 {

/// The reception computer's mail: the greeting and unread caption of the open mailbox, and the diary facts that
/// some of the infirmary's letters hold, collected as they are opened.
class Admissions_Email : public Component {
public:
    Ref<Adv::advActionMB> ExitAction;
    /// The chapter's facts.
    Ref<VX::Collection> Facts;
    Ref<UI::Localize> Welcome;
    Ref<UI::Localize> WelcomeInLetter;
    Ref<UI::Localize> NumUnreadedLetters;

    /// Leaves the computer.
    void CancelClick();

protected:
    void OnFirstFrame() override;
    void OnDestroy() override;

private:
    void OnMailboxRefresh(Ref<Minigames::Email::Mailbox> mailbox, Ref<Minigames::Email::MailboxVisual> screen);
    void OnLetterOpen(Ref<Minigames::Email::Letter> letter);
};

/// The computer's way out.
class Admissions_Email_CancelButton : public VX::ButtonHandler {
public:
    Ref<Admissions_Email> EmailController;

    void OnButtonClick() override;
};

} // namespace QV1
