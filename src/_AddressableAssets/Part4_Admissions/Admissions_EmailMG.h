#pragma once

#include "AdvEngine/Minigames/Base/MinigameController.h"

namespace Minigames::Email {
class Letter;
class Mailbox;
} // namespace Minigames::Email

namespace QV1 {

/// A mail minigame won by opening one letter. The win is kept by the minigame's own win action; whether the letter
/// was opened lives only while the scene is loaded.
class Admissions_EmailMG : public Minigames::MinigameController {
public:
    Ref<Minigames::Email::Mailbox> TargetMailBox;
    Ref<Minigames::Email::Letter> TargetLetter;
    bool LetterIsRead = false;

    void CheckWinState() override;
    /// Opens the mailbox and the letter, so that the win comes through the same events as in play.
    Wait OnSkip() override;

protected:
    void OnFirstFrame() override;
    void OnDestroy() override;

private:
    void OnLetterOpen(Ref<Minigames::Email::Letter> letter);
};

} // namespace QV1
