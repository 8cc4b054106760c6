#pragma once

#include "AdvEngine/Game.h"

namespace VX {
class vxDropDown;
class vxText;
} // namespace VX

namespace Minigames::Email {

class Letter;
class Mailbox;

/// A first name and a surname entered at sign-in.
struct AuthenticationData {
    std::string Name;
    std::string Surname;
};

/// The sign-in panel of the mail client: a first name and a surname, typed or picked from drop-down lists, handed to
/// whoever answers OnAuthentication; then, for a mailbox that asks for one, a second panel for its second password.
/// A refused entry shows its error window. In drop-down mode the lists offer the names of the panel's
/// AuthentificationNamesContainer, filled again whenever the panel is enabled or a letter is closed.
class AuthenticationController : public Component {
public:
    bool UseDropDownLists = false;
    Ref<SceneObject> NameInput;
    Ref<SceneObject> SurnameInput;
    /// Shown after a refused sign-in.
    Ref<SceneObject> ErrorWindow;
    Ref<SceneObject> AddVerificationPanel;
    Ref<SceneObject> AddVerificationPasswordInput;
    /// Shown after a wrong second password.
    Ref<SceneObject> AddVerificationErrorWindow;

    /// Asked to sign in; the last handler's answer counts.
    static inline StaticBoolEvent<const AuthenticationData&> OnAuthentication;
    /// Asked to accept a second password; the last handler's answer counts.
    static inline StaticBoolEvent<const std::string&> OnAddVerification;

    void AuthenticationClick();
    void AddVerificationClick();
    void FillAvailableNames();
    void FillAvailableAddPasswords(Ref<Mailbox> mailbox);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnDisable() override;

private:
    void OnAddVerificationRequest(Ref<Mailbox> mailbox);
    void OnLetterClose(Ref<Letter> letter);
    /// The entry of an input in the panel's mode; empty without its wrapper.
    std::string Entry(const Ref<VX::vxText>& text, const Ref<VX::vxDropDown>& dropDown) const;

    Ref<VX::vxText> nameText;
    Ref<VX::vxText> surnameText;
    Ref<VX::vxText> addVerificationText;
    Ref<VX::vxDropDown> nameDropdown;
    Ref<VX::vxDropDown> surnameDropdown;
    Ref<VX::vxDropDown> addVerificationDropDown;
};

} // namespace Minigames::Email
