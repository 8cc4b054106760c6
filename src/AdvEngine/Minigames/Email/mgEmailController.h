#pragma once

#include "AdvEngine/Minigames/Base/MinigameController.h"

namespace Minigames::Email {

class AuthenticationController;
class Letter;
class LetterVisual;
class Mailbox;
class MailboxVisual;
class MailboxesContainer;

/// A minigame played on the mail client: find the letters that the task names and read each one to the end (opened,
/// then closed). The letters' read and draft flags are the progress; the mailbox and the letter on the screen are
/// saved too, so that coming back finds the screen as it was left. A reset forgets the flags of this screen's letters.
class mgEmailController : public MinigameController {
public:
    /// The mailboxes of this screen; the open one is saved as its index in that list.
    Ref<MailboxesContainer> Mailboxes;
    Ref<MailboxVisual> MailboxScreen;
    Ref<LetterVisual> LetterScreen;
    /// The sign-in panel, put back to its first choices by a reset; optional.
    Ref<AuthenticationController> SignIn;
    /// The letters to read.
    std::vector<Ref<Letter>> TargetLetters;
    /// How long a skip leaves the found letter open before the win.
    float SkipShowSeconds = 1.5f;

    void SetMinigameActive(bool bActive) override;
    void CheckWinState() override;
    Wait OnSkip() override;
    void OnResetProgress() override;

    /// The mailbox of this screen that holds the letter, or none.
    Ref<Mailbox> MailboxOf(const Ref<Letter>& letter) const;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnMailboxOpened(Ref<Mailbox> mailbox);
    void OnMailboxClosed(Ref<Mailbox> mailbox);
    void OnLetterOpened(Ref<Letter> letter);
    void OnLetterClosed(Ref<Letter> letter);
    void OnLetterRead(Ref<Letter> letter);

    /// Once the screens have subscribed, a frame after activation: opens the mailbox and the letter that were saved,
    /// then runs the win test.
    Routine RestoreScreens();
    /// The letter screen has let go of the closed letter by the next frame.
    Routine CheckWhenClosed();
    void RestoreSaved();
    /// Closes the open letter and mailbox, puts every row, mark and button back as authored, and the sign-in panel
    /// back to its first choices.
    void SignOut();
    void CheckContent() const;
    void CheckSignIn(const Ref<Mailbox>& mailbox) const;
    static void ClearSignIn(AuthenticationController& panel);

    const std::vector<Ref<Mailbox>>& MailboxList() const;
    Ref<Mailbox> OpenMailbox() const;
    std::string Key(std::string_view suffix) const;
    std::string Location() const;
    /// Reads a saved index; a missing one is -1, one outside the list is logged, forgotten and -1.
    int32_t LoadIndex(std::string_view suffix, size_t count, std::string_view what);

    /// The authored active flags of the screens' rows, marks and send button, taken at creation.
    std::vector<std::pair<Ref<SceneObject>, bool>> authored_;
    Routine restore_;
    bool restoring_ = false;
};

} // namespace Minigames::Email
