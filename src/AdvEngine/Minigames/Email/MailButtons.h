#pragma once

#include "AdvEngine/VXEngine/Interface/ButtonHandler.h"

namespace Minigames::Email {

class AuthenticationController;
class LetterVisual;
class Mailbox;
class MailboxVisual;

/// A row of the mailbox screen: a click opens the letter the row shows (the row's own object carries its LetterPlace).
class MailboxLetterButton : public VX::ButtonHandler {
public:
    Ref<MailboxVisual> mailbox;
    void OnButtonClick() override;
};

class MailboxLogoutButton : public VX::ButtonHandler {
public:
    Ref<MailboxVisual> mailbox;
    void OnButtonClick() override;
};

class LetterCloseButton : public VX::ButtonHandler {
public:
    Ref<LetterVisual> letter;
    void OnButtonClick() override;
};

class LetterSendButton : public VX::ButtonHandler {
public:
    Ref<LetterVisual> letter;
    void OnButtonClick() override;
};

/// An account on a screen that signs in without a password: a click opens its mailbox.
class MailboxOpenButton : public VX::ButtonHandler {
public:
    Ref<Mailbox> mailbox;
    void OnButtonClick() override;
};

/// The sign-in panel's key: hands the entered names over.
class AuthenticationButton : public VX::ButtonHandler {
public:
    Ref<AuthenticationController> ControllerAuthentication;
    void OnButtonClick() override;
};

/// The second-password panel's key.
class AddVerificationButton : public VX::ButtonHandler {
public:
    Ref<AuthenticationController> ControllerAuthentication;
    void OnButtonClick() override;
};

} // namespace Minigames::Email
