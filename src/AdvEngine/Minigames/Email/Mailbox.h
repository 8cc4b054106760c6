#pragma once

#include "AdvEngine/Game.h"

namespace Adv {
class advAction;
}

namespace Minigames::Email {

class Letter;
struct AuthenticationData;

/// One mailbox of the mail client: the name one signs in with, its letters in the order the screen lists them, and
/// the second password that some mailboxes ask for. The names and passwords are puzzle content, kept in the clear.
class Mailbox : public Engine::Asset {
public:
    /// The mailbox asks for a second password at sign-in.
    bool AddVerification = false;
    std::string AddPassword;
    /// Wrong choices offered beside the second password.
    std::vector<std::string> AddPasswordUncorrect;
    /// The second-password choices appear only once this action is executed.
    Ref<Adv::advAction> AddPasswordActionAvailability;
    std::vector<Ref<Letter>> Letters;

    static inline StaticEvent<Ref<Mailbox>> OnOpen;
    static inline StaticEvent<Ref<Mailbox>> OnClose;

    /// The first name and the surname one signs in with.
    const std::string& FirstName() const { return name_; }
    const std::string& Surname() const { return surname_; }

    void Open();
    void Close();

    /// The entered first name and surname are this mailbox's, in any letter case.
    bool CheckAuthentication(const AuthenticationData& data) const;
    bool CheckAddVerification(const std::string& password) const;
    /// The second-password choices: none until AddPasswordActionAvailability has run, when it is set.
    std::vector<std::string> GetAvailableAddPasswords() const;

private:
    std::string name_;
    std::string surname_;
};

} // namespace Minigames::Email
