/*
 * Wins the minigame through the static Letter::OnOpen event, which reports every opened letter.
 * The target letter sets LetterIsRead, and CheckWinState passes that flag to the base.
 */
#include "_AddressableAssets/Part4_Admissions/Admissions_EmailMG.h"

#include "AdvEngine/Minigames/Email/Letter.h"
#include "AdvEngine/Minigames/Email/Mailbox.h"

ENGINE_TYPE(QV1::Admissions_EmailMG, Minigames::MinigameController, TargetMailBox, TargetLetter);

using Minigames::Email::Letter;

namespace QV1 {

void Admissions_EmailMG::OnFirstFrame() {
    MinigameController::OnFirstFrame();
    Letter::OnOpen.Add(this, &Admissions_EmailMG::OnLetterOpen);
}

void Admissions_EmailMG::OnDestroy() {
    Letter::OnOpen.Remove(this, &Admissions_EmailMG::OnLetterOpen);
    MinigameController::OnDestroy();
}

void Admissions_EmailMG::OnLetterOpen(Ref<Letter> letter) {
    // The flag is set and not cleared here, so opening another letter afterwards keeps the win.
    if (letter == TargetLetter) LetterIsRead = true;
    CheckWinState();
}

void Admissions_EmailMG::CheckWinState() { SetWinState(LetterIsRead); }

Wait Admissions_EmailMG::OnSkip() {
    if (TargetMailBox) {
        // The mailbox is opened before its letter, in the order a player would reach them.
        TargetMailBox->Open();
    } else {
        Log::Error(Owner().Name() + ": TargetMailBox is not selected!", this);
    }
    if (TargetLetter) {
        TargetLetter->Open();
    } else {
        Log::Error(Owner().Name() + ": TargetLetter is not selected!", this);
    }
    return {};
}

} // namespace QV1
