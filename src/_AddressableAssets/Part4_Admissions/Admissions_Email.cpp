/*
 * Turns the mail system's static events into localized captions and collected diary facts. A
 * mailbox refresh rewrites the two greetings and the unread caption, and opening a letter looks it
 * up in kFactLetters. The cancel button only forwards its click to the controller, which runs
 * ExitAction if one is set.
 */
#include "_AddressableAssets/Part4_Admissions/Admissions_Email.h"

#include "AdvEngine/AdventureEngine/Actions/advActionMB.h"
#include "AdvEngine/Minigames/Email/Letter.h"
#include "AdvEngine/Minigames/Email/Mailbox.h"
#include "AdvEngine/Minigames/Email/MailboxVisual.h"
#include "AdvEngine/VXEngine/Collections/Collection.h"
#include "Engine/UI/Localize.h"

#include <array>
#include <string_view>
#include <utility>

ENGINE_TYPE(QV1::Admissions_Email, Engine::Component, ExitAction, Facts, Welcome, WelcomeInLetter, NumUnreadedLetters);
ENGINE_TYPE(QV1::Admissions_Email_CancelButton, VX::ButtonHandler, EmailController);

using Minigames::Email::Letter;
using Minigames::Email::Mailbox;
using Minigames::Email::MailboxVisual;

namespace QV1 {
namespace {

/// The letters that hold a fact, and the fact they give.
constexpr std::array<std::pair<std::string_view, std::string_view>, 3> kFactLetters{{
    {"Email6_Fact9", "Diary_Admissions_1_9"},
    {"Email7_Fact10", "Diary_Admissions_1_10"},
    {"Email8_Fact11", "Diary_Admissions_1_11"},
}};

// Setting the term only names the text; OnLocalize is called after it so that the label changes at
// once.
void Show(const Ref<UI::Localize>& text, const std::string& term) {
    if (!text) return;
    text->SetTerm(term);
    text->OnLocalize();
}

} // namespace

void Admissions_Email::OnFirstFrame() {
    // Both events are static and outlive this component, so OnDestroy has to remove the same two
    // handlers.
    MailboxVisual::OnRefresh.Add(this, &Admissions_Email::OnMailboxRefresh);
    Letter::OnOpen.Add(this, &Admissions_Email::OnLetterOpen);
}

void Admissions_Email::OnDestroy() {
    MailboxVisual::OnRefresh.Remove(this, &Admissions_Email::OnMailboxRefresh);
    Letter::OnOpen.Remove(this, &Admissions_Email::OnLetterOpen);
}

void Admissions_Email::CancelClick() {
    if (ExitAction) ExitAction->Execute();
}

void Admissions_Email::OnMailboxRefresh(Ref<Mailbox> mailbox, Ref<MailboxVisual> screen) {
    if (!mailbox || !screen) return;
    const std::string welcome = "EMail/ID_Email_Welcome_" + mailbox->FirstName() + "_" + mailbox->Surname();
    Show(Welcome, welcome);
    Show(WelcomeInLetter, welcome);
    // The count is part of the term itself, so 3 unread letters ask for "EMail/ID_Email_Caption_3"
    // and each count needs an entry of its own.
    Show(NumUnreadedLetters, "EMail/ID_Email_Caption_" + std::to_string(screen->UnreadCount()));
}

void Admissions_Email::OnLetterOpen(Ref<Letter> letter) {
    if (!Facts || !letter) return;
    // The name must match exactly: "Email7_Fact10" collects "Diary_Admissions_1_10", and a letter
    // outside the table collects nothing. Opening the same letter again just sets the same fact to
    // true.
    for (const auto& [refName, fact] : kFactLetters) {
        if (letter->RefName == refName) Facts->SetItemCollected(std::string(fact), true);
    }
}

void Admissions_Email_CancelButton::OnButtonClick() {
    if (EmailController) EmailController->CancelClick();
}

} // namespace QV1
