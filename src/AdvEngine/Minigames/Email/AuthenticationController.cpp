/*
 * Collects a first name and surname, and later a second password, and puts each to listeners
 * through static events whose bool answer decides what is shown next. OnCreate wraps each input as
 * a text or as a drop-down, by UseDropDownLists, and Entry reads back the same kind, so the mode
 * must not change after creation. A request from MailboxController opens the second panel and
 * fills its password choices, while enabling the panel or closing a letter refills the name lists.
 */
#include "AdvEngine/Minigames/Email/AuthenticationController.h"

#include "AdvEngine/Minigames/Email/AuthentificationNamesContainer.h"
#include "AdvEngine/Minigames/Email/Letter.h"
#include "AdvEngine/Minigames/Email/Mailbox.h"
#include "AdvEngine/Minigames/Email/MailboxController.h"
#include "AdvEngine/VXEngine/Interface/vxDropDown.h"
#include "AdvEngine/VXEngine/Interface/vxText.h"

ENGINE_TYPE(Minigames::Email::AuthenticationController, Engine::Component, UseDropDownLists, NameInput, SurnameInput,
            ErrorWindow, AddVerificationPanel, AddVerificationPasswordInput, AddVerificationErrorWindow);

namespace Minigames::Email {
namespace {

void Show(const Ref<SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

} // namespace

void AuthenticationController::OnCreate() {
    // Fills one wrapper of the pair and leaves the other null; Entry and the filling methods check
    // for that.
    const auto wrap = [this](const Ref<SceneObject>& input, Ref<VX::vxText>& text, Ref<VX::vxDropDown>& dropDown) {
        if (UseDropDownLists) {
            dropDown = VX::vxDropDown::Create(input);
        } else {
            text = VX::vxText::Create(input);
        }
    };
    // A missing input is logged but does not stop the panel: its entry then reads as an empty
    // string.
    if (NameInput) {
        wrap(NameInput, nameText, nameDropdown);
    } else {
        Log::Error("AuthenticationController:: NameInput is not selected in object + " + Owner().Name(), this);
    }
    if (SurnameInput) {
        wrap(SurnameInput, surnameText, surnameDropdown);
    } else {
        Log::Error("AuthenticationController:: SurnameInput is not selected in object + " + Owner().Name(), this);
    }
    // This input may be left out without an error, unlike the two above.
    if (AddVerificationPasswordInput) wrap(AddVerificationPasswordInput, addVerificationText, addVerificationDropDown);
}

// Heard only while enabled, so that the panel of a board put away stays as it was left.
void AuthenticationController::OnEnable() {
    MailboxController::AddVerificationRequest.Add(this, &AuthenticationController::OnAddVerificationRequest);
    Letter::OnClose.Add(this, &AuthenticationController::OnLetterClose);
    // Names become available as their actions run, perhaps while the panel was disabled, so the
    // lists are built anew here. The drop-downs made in OnCreate must exist by then.
    if (UseDropDownLists) FillAvailableNames();
}

void AuthenticationController::OnFirstFrame() {
    Show(ErrorWindow, false);
    Show(AddVerificationPanel, false);
    Show(AddVerificationErrorWindow, false);
}

void AuthenticationController::OnDisable() {
    MailboxController::AddVerificationRequest.Remove(this, &AuthenticationController::OnAddVerificationRequest);
    Letter::OnClose.Remove(this, &AuthenticationController::OnLetterClose);
}

std::string AuthenticationController::Entry(const Ref<VX::vxText>& text, const Ref<VX::vxDropDown>& dropDown) const {
    if (UseDropDownLists) return dropDown ? dropDown->GetText() : std::string();
    return text ? text->GetText() : std::string();
}

void AuthenticationController::AuthenticationClick() {
    const AuthenticationData data{.Name = Entry(nameText, nameDropdown),
                                  .Surname = Entry(surnameText, surnameDropdown)};
    // Without a listener Raise is not reached and the sign-in counts as refused. An accepted one
    // changes nothing here; what follows is up to the listeners.
    const bool accepted = OnAuthentication.HasListeners() && OnAuthentication.Raise(data);
    if (!accepted) Show(ErrorWindow, true);
}

void AuthenticationController::AddVerificationClick() {
    const std::string password = Entry(addVerificationText, addVerificationDropDown);
    // Only an accepted password closes the panel. A refusal, or having no listener, leaves it open
    // with the error window shown, so the player can enter another.
    if (OnAddVerification.HasListeners() && OnAddVerification.Raise(password)) {
        Show(AddVerificationPanel, false);
    } else {
        Show(AddVerificationErrorWindow, true);
    }
}

void AuthenticationController::FillAvailableNames() {
    const Ref<AuthentificationNamesContainer> names = Owner().GetComponent<AuthentificationNamesContainer>();
    if (!names) {
        Log::Error("AuthentificationNamesContainer is not founded in object " + Owner().Name(), this);
        return;
    }
    // Both lists are emptied first, since this method runs again and again and would otherwise add
    // to the names of the last filling.
    if (nameDropdown) nameDropdown->Clear();
    if (surnameDropdown) surnameDropdown->Clear();
    std::vector<std::string> firstNames;
    std::vector<std::string> surnames;
    for (const AvailableName& name : names->GetAvailableNames()) {
        // Both lists are filled in the same order, so equal positions belong to one entry. Repeats
        // are kept: two entries with one surname list it twice.
        firstNames.push_back(name.Name);
        surnames.push_back(name.Surname);
    }
    if (nameDropdown) nameDropdown->AddTexts(firstNames);
    if (surnameDropdown) surnameDropdown->AddTexts(surnames);
}

void AuthenticationController::OnAddVerificationRequest(Ref<Mailbox> mailbox) {
    // Without a panel the request ends here and no choices are filled in.
    if (!AddVerificationPanel) {
        Log::Info(Owner().Name() + ": AddVerificationPanel in not selected!");
        return;
    }
    AddVerificationPanel->SetActive(true);
    FillAvailableAddPasswords(mailbox);
}

void AuthenticationController::FillAvailableAddPasswords(Ref<Mailbox> mailbox) {
    if (!mailbox) {
        Log::Error("FillAvailableAddPasswords:: mailbox == null! object = " + Owner().Name(), this);
        return;
    }
    if (!addVerificationDropDown) {
        Log::Error("FillAvailableAddPasswords:: addVerificationDropDown == null! object = " + Owner().Name(), this);
        return;
    }
    // Clearing drops the choices of a mailbox that asked earlier, so that only those of this one
    // are offered.
    addVerificationDropDown->Clear();
    addVerificationDropDown->AddTexts(mailbox->GetAvailableAddPasswords());
}

void AuthenticationController::OnLetterClose(Ref<Letter> /*letter*/) {
    // Any closed letter triggers the refill, whichever it was, because an action run in the
    // meantime may have released a name.
    if (UseDropDownLists) FillAvailableNames();
}

} // namespace Minigames::Email
