/*
 * Fills the two captions of a mailbox screen each time that screen reports a refresh. OnRefresh
 * builds a localization term from the mailbox's names and another from its unread count, and Show
 * hands each to the caption's Localize component.
 */
#include "AdvEngine/Minigames/Email/MailboxHeading.h"

#include "AdvEngine/Minigames/Email/EmailRules.h"
#include "AdvEngine/Minigames/Email/Letter.h"
#include "AdvEngine/Minigames/Email/Mailbox.h"
#include "AdvEngine/Minigames/Email/MailboxVisual.h"
#include "Engine/UI/Localize.h"

#include <algorithm>

ENGINE_TYPE(Minigames::Email::MailboxHeading, Engine::Component, Screen, Welcome, Unread, WelcomePrefix, UnreadPrefix);

namespace Minigames::Email {

void MailboxHeading::OnCreate() { MailboxVisual::OnRefresh.Add(this, &MailboxHeading::OnRefresh); }
void MailboxHeading::OnDestroy() { MailboxVisual::OnRefresh.Remove(this, &MailboxHeading::OnRefresh); }

void MailboxHeading::OnRefresh(Ref<Mailbox> mailbox, Ref<MailboxVisual> screen) {
    // The event is static, so each heading hears the refresh of every mailbox screen and must pick
    // out its own.
    if (!mailbox || screen != Screen) return;
    Show(Welcome, WelcomePrefix + mailbox->FirstName() + "_" + mailbox->Surname());
    Show(Unread, UnreadPrefix + std::to_string(UnreadMarks(*mailbox)));
}

int32_t MailboxHeading::UnreadMarks(const Mailbox& mailbox) {
    return static_cast<int32_t>(std::ranges::count_if(mailbox.Letters, [](const Ref<Letter>& letter) {
        // MarksOf also weighs the draft state, whereas MailboxVisual::UnreadCount tests IsRead
        // alone.
        return letter && EmailRules::MarksOf(letter->IsRead(), letter->IsDraft(), letter->IsDraftInitial).unread;
    }));
}

void MailboxHeading::Show(const Ref<SceneObject>& caption, const std::string& term) {
    // Captions are optional: an unset one is skipped silently, while one without Localize is
    // reported.
    if (!caption) return;
    const Ref<UI::Localize> localize = caption->GetComponent<UI::Localize>();
    if (!localize) {
        Log::Error("MailboxHeading: object " + caption->Name() + " must carry a Localize component to show its text",
                   this);
        return;
    }
    localize->SetTerm(term);
    localize->OnLocalize();
}

} // namespace Minigames::Email
