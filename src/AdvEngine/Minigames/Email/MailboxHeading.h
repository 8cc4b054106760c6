#pragma once

#include "AdvEngine/Game.h"

namespace Minigames::Email {

class Mailbox;
class MailboxVisual;

/// The heading of a mailbox screen: whose mailbox is open, and how many of its letters show the unread mark (the
/// player's own drafts are never unread). Each caption shows a term made of its prefix and the mailbox's names
/// ("..._Ida_Hale") or that count ("..._2").
class MailboxHeading : public Component {
public:
    Ref<MailboxVisual> Screen;
    /// Captions: objects with a Localize component; each optional.
    Ref<SceneObject> Welcome;
    Ref<SceneObject> Unread;
    std::string WelcomePrefix = "EMail/ID_Email_Welcome_";
    std::string UnreadPrefix = "EMail/ID_Email_Caption_";

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnRefresh(Ref<Mailbox> mailbox, Ref<MailboxVisual> screen);
    void Show(const Ref<SceneObject>& caption, const std::string& term);
    static int32_t UnreadMarks(const Mailbox& mailbox);
};

} // namespace Minigames::Email
