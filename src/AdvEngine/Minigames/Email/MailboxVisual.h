#pragma once

#include "AdvEngine/Game.h"

namespace Minigames::Email {

class Letter;
class LetterPlace;
class Mailbox;
class MailboxVisual;

/// The mailbox screen: one row per letter of the open mailbox, with its marks, and the counts of its drafts, read and
/// unread letters. It shows itself when a mailbox opens and hides when it closes, so author it active: its first frame
/// subscribes it and hides it.
class MailboxVisual : public Component {
public:
    /// One row per shown letter, in order; a mailbox with more letters shows only the first ones.
    std::vector<Ref<LetterPlace>> LettersPlaces;
    Ref<Mailbox> CurrentMailBox;

    /// After every refresh of a shown mailbox.
    static inline StaticEvent<Ref<Mailbox>, Ref<MailboxVisual>> OnRefresh;

    int32_t DraftCount() const { return _DraftCount; }
    int32_t ReadCount() const { return _ReadCount; }
    int32_t UnreadCount() const { return _UnreadCount; }

    void Refresh();
    void CalculateLetters();
    /// A row was tapped: opens the letter it shows.
    void LetterClick(Ref<SceneObject> row);
    void LogoutClick();

    void OnMailboxOpen(Ref<Mailbox> mailbox);
    void OnMailboxClose(Ref<Mailbox> mailbox);
    void OnLetterClose(Ref<Letter> letter);

protected:
    void OnFirstFrame() override;
    void OnDestroy() override;

private:
    int32_t _DraftCount = 0;
    int32_t _ReadCount = 0;
    int32_t _UnreadCount = 0;
};

} // namespace Minigames::Email
