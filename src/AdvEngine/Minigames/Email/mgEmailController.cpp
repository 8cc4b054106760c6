/*
 * Runs the mail puzzle on top of the mailbox and letter screens. It listens to their static open,
 * close and read events, tests the target letters for a win, and saves the open mailbox and letter
 * in the profile as list indices. On activation a routine waits a frame, reopens what was saved
 * and only then lets the win test run; restoring_ blocks it until then. A skip opens the target
 * letters, while a reset deletes the saved state and returns the recorded objects to their active
 * states from creation.
 */
#include "AdvEngine/Minigames/Email/mgEmailController.h"

#include "AdvEngine/Minigames/Email/AuthenticationController.h"
#include "AdvEngine/Minigames/Email/EmailRules.h"
#include "AdvEngine/Minigames/Email/Letter.h"
#include "AdvEngine/Minigames/Email/LetterPlace.h"
#include "AdvEngine/Minigames/Email/LetterVisual.h"
#include "AdvEngine/Minigames/Email/Mailbox.h"
#include "AdvEngine/Minigames/Email/MailboxVisual.h"
#include "AdvEngine/Minigames/Email/MailboxesContainer.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"

#include <algorithm>

ENGINE_TYPE(Minigames::Email::mgEmailController, Minigames::MinigameController, Mailboxes, MailboxScreen, LetterScreen,
            SignIn, TargetLetters, SkipShowSeconds);

namespace Minigames::Email {
namespace {

constexpr std::string_view kMailboxKey = "_Mailbox";
constexpr std::string_view kLetterKey = "_Letter";

// The flags live under Letter::kLocation, not under this board's scene, so forgetting them affects
// the letter wherever it is shown.
void ForgetFlags(const Ref<Letter>& letter) {
    if (!letter) return;
    Profile::DeleteLocalVar(letter->ReadKey(), Letter::kLocation);
    Profile::DeleteLocalVar(letter->DraftKey(), Letter::kLocation);
}

// Returns -1 when the item is absent, which the callers take as nothing to save.
template <class T> int32_t IndexOf(const std::vector<Ref<T>>& list, const Ref<T>& item) {
    const auto found = std::ranges::find(list, item);
    return found == list.end() ? -1 : static_cast<int32_t>(found - list.begin());
}

/// Every place where a letter is drawn on the two screens.
std::vector<Ref<LetterPlace>> PlacesOf(const Ref<MailboxVisual>& mailboxScreen, const Ref<LetterVisual>& letterScreen) {
    // Works on a copy, so adding the letter page and dropping unset rows leaves the screen's own
    // list, and its row numbering, untouched. Callers rely on the result holding no null.
    std::vector<Ref<LetterPlace>> places;
    if (mailboxScreen) places = mailboxScreen->LettersPlaces;
    if (letterScreen && letterScreen->LetterPlace) places.push_back(letterScreen->LetterPlace);
    std::erase(places, nullptr);
    return places;
}

} // namespace

void mgEmailController::OnCreate() {
    MinigameController::OnCreate();
    // Records active states at creation, before refreshes change them; SignOut puts them back on a
    // reset.
    const auto remember = [this](const Ref<SceneObject>& object) {
        if (object) authored_.emplace_back(object, object->IsActiveSelf());
    };
    // Only the rows' own objects are recorded here; the next loop covers the marks of the rows and
    // of the letter page.
    if (MailboxScreen) {
        for (const Ref<LetterPlace>& row : MailboxScreen->LettersPlaces) {
            if (row) remember(&row->Owner());
        }
    }
    for (const Ref<LetterPlace>& place : PlacesOf(MailboxScreen, LetterScreen)) {
        for (const Ref<SceneObject>& mark : {place->Unread, place->Read, place->Draft, place->Delivered}) {
            remember(mark);
        }
    }
    if (LetterScreen) remember(LetterScreen->SendButton);
}

void mgEmailController::OnFirstFrame() {
    MinigameController::OnFirstFrame();
    CheckContent();
}

void mgEmailController::OnEnable() {
    MinigameController::OnEnable();
    // These static events also report mailboxes and letters of other boards; the handlers that
    // save look up an index first and ignore what is not found.
    Mailbox::OnOpen.Add(this, &mgEmailController::OnMailboxOpened);
    Mailbox::OnClose.Add(this, &mgEmailController::OnMailboxClosed);
    Letter::OnOpen.Add(this, &mgEmailController::OnLetterOpened);
    Letter::OnClose.Add(this, &mgEmailController::OnLetterClosed);
    Letter::OnRead.Add(this, &mgEmailController::OnLetterRead);
}

void mgEmailController::OnDisable() {
    Mailbox::OnOpen.Remove(this, &mgEmailController::OnMailboxOpened);
    Mailbox::OnClose.Remove(this, &mgEmailController::OnMailboxClosed);
    Letter::OnOpen.Remove(this, &mgEmailController::OnLetterOpened);
    Letter::OnClose.Remove(this, &mgEmailController::OnLetterClosed);
    Letter::OnRead.Remove(this, &mgEmailController::OnLetterRead);
    MinigameController::OnDisable();
}

// Reports authoring mistakes in the log without stopping the game, so the rest of the class still
// has to handle unset references.
void mgEmailController::CheckContent() const {
    if (!Mailboxes) Log::Error("mgEmailController: no MailboxesContainer on " + Owner().Name(), this);
    if (!MailboxScreen) Log::Error("mgEmailController: no MailboxScreen on " + Owner().Name(), this);
    if (!LetterScreen) Log::Error("mgEmailController: no LetterScreen on " + Owner().Name(), this);
    for (const Ref<Mailbox>& mailbox : MailboxList()) CheckSignIn(mailbox);
    if (TargetLetters.empty()) Log::Error("mgEmailController: no letter to find on " + Owner().Name(), this);
    for (size_t i = 0; i < TargetLetters.size(); ++i) {
        const Ref<Letter>& letter = TargetLetters[i];
        if (!letter) {
            Log::Error(fmt::format("mgEmailController: target letter {} of {} is unset", i, Owner().Name()), this);
        } else if (!MailboxOf(letter)) {
            // The skip opens target letters directly, so it does not need a mailbox that lists
            // them.
            Log::Error(fmt::format("mgEmailController: the letter {} of {} is in none of its mailboxes; only a skip "
                                   "reaches it",
                                   letter->Name(), Owner().Name()),
                       this);
        }
    }
}

void mgEmailController::CheckSignIn(const Ref<Mailbox>& mailbox) const {
    if (!mailbox) {
        Log::Error("mgEmailController: a mailbox of " + Owner().Name() + " is unset", this);
        return;
    }
    if (mailbox->FirstName().empty() || mailbox->Surname().empty()) {
        Log::Error(
            fmt::format("mgEmailController: the mailbox {} of {} has no name to sign in with; only a skip opens it",
                        mailbox->Name(), Owner().Name()),
            this);
    }
    if (mailbox->AddVerification && mailbox->AddPassword.empty()) {
        Log::Error(fmt::format("mgEmailController: the mailbox {} of {} asks for a second password but has none",
                               mailbox->Name(), Owner().Name()),
                   this);
    }
}

// --- Play ---

void mgEmailController::SetMinigameActive(bool bActive) {
    // Stopping the earlier routine keeps a restore begun by a previous activation from opening
    // screens after the board is put away.
    restore_.Stop();
    // Set at once, not inside the routine, so the win test is already blocked during the frame the
    // routine waits. On deactivation it is cleared here, since a stopped routine no longer does
    // so.
    restoring_ = bActive;
    if (bActive) restore_ = StartRoutine(RestoreScreens());
}

void mgEmailController::CheckWinState() {
    // A letter left open is not closed yet: the test waits until the screen is back as it was.
    if (!IsActive() || restoring_) return;
    std::vector<EmailRules::Target> targets;
    for (const Ref<Letter>& letter : TargetLetters) {
        if (!letter) continue;
        // A read target still on the letter screen gives read = true, shown = true; once that
        // screen lets go of it, shown becomes false. Unset targets are left out of the test.
        targets.push_back({.read = letter->IsRead(), .shown = LetterScreen && LetterScreen->CurrentLetter == letter});
    }
    SetWinState(EmailRules::IsSolved(targets));
}

void mgEmailController::OnMailboxOpened(Ref<Mailbox> mailbox) {
    if (!IsActive()) return;
    const int32_t index = IndexOf(MailboxList(), mailbox);
    // The index is the position in the container's list, so reordering that list makes an existing
    // save point to another mailbox.
    if (index >= 0) Profile::SaveLocalVar(Key(kMailboxKey), index, Location());
}

void mgEmailController::OnMailboxClosed(Ref<Mailbox> /*mailbox*/) {
    if (!IsActive()) return;
    Profile::DeleteLocalVar(Key(kMailboxKey), Location());
    // The letter index has meaning only within its mailbox, so it goes together with the mailbox
    // index.
    Profile::DeleteLocalVar(Key(kLetterKey), Location());
}

void mgEmailController::OnLetterOpened(Ref<Letter> letter) {
    if (!IsActive()) return;
    const Ref<Mailbox> mailbox = OpenMailbox();
    // The letter is looked up in the mailbox on screen, so that mailbox must open before its
    // letter for the index to be saved.
    const int32_t index = mailbox ? IndexOf(mailbox->Letters, letter) : -1;
    if (index >= 0) Profile::SaveLocalVar(Key(kLetterKey), index, Location());
}

void mgEmailController::OnLetterClosed(Ref<Letter> /*letter*/) {
    if (!IsActive()) return;
    Profile::DeleteLocalVar(Key(kLetterKey), Location());
    // Other listeners of the close event may run after this one, and the test reads
    // LetterScreen->CurrentLetter, so it waits a frame for them to finish.
    StartRoutine(CheckWhenClosed());
}

void mgEmailController::OnLetterRead(Ref<Letter> /*letter*/) { CheckWinState(); }

Routine mgEmailController::CheckWhenClosed() {
    co_await NextFrame();
    CheckWinState();
}

// --- Saved screen ---

Routine mgEmailController::RestoreScreens() {
    // The mailbox screen subscribes in its first frame; opening a mailbox before that would reach
    // no screen.
    co_await NextFrame();
    RestoreSaved();
    // Cleared before the test, which returns early while the flag is set.
    restoring_ = false;
    CheckWinState();
}

void mgEmailController::RestoreSaved() {
    const std::vector<Ref<Mailbox>>& mailboxes = MailboxList();
    // A negative result means nothing usable was saved, and the board stays at its sign-in.
    const int32_t mailboxIndex = LoadIndex(kMailboxKey, mailboxes.size(), "mailbox");
    if (mailboxIndex < 0) return;
    const Ref<Mailbox> mailbox = mailboxes[mailboxIndex];
    if (!mailbox) {
        Log::Error(fmt::format("mgEmailController: mailbox {} of {} is unset", mailboxIndex, Owner().Name()), this);
        return;
    }
    // The index is checked against this mailbox's own letters, not against those of the whole
    // board.
    const int32_t letterIndex = LoadIndex(kLetterKey, mailbox->Letters.size(), "letter");
    mailbox->Open();
    // Without a usable letter index the mailbox still stays open on its list.
    if (letterIndex < 0) return;
    if (const Ref<Letter> letter = mailbox->Letters[letterIndex]) letter->Open();
}

int32_t mgEmailController::LoadIndex(std::string_view suffix, size_t count, std::string_view what) {
    const std::string key = Key(suffix);
    if (!Profile::IsLocalVarExist(key, Location())) return -1;
    const int32_t index = Profile::LoadLocalVar<int32_t>(key, Location());
    // The callers index their list with the result, so with three entries only 0 to 2 may pass;
    // content that has shrunk since the save can leave a larger number.
    if (EmailRules::IsInList(index, count)) return index;
    Log::Error(fmt::format("mgEmailController: the saved {} {} of {} is not on its screen; it starts signed out", what,
                           index, Owner().Name()),
               this);
    // Deleting the stale index keeps the same error from returning at the next activation.
    Profile::DeleteLocalVar(key, Location());
    return -1;
}

// --- Skip and reset ---

Wait mgEmailController::OnSkip() {
    for (const Ref<Letter>& letter : TargetLetters) {
        if (!letter) continue;
        const Ref<Mailbox> mailbox = MailboxOf(letter);
        // The mailbox opens before its letter, as in play, unless it is already on screen. A
        // target found in no mailbox is opened on its own.
        if (mailbox && mailbox != OpenMailbox()) mailbox->Open();
        letter->Open();
    }
    // The returned wait lasts as long as the effect when one is set, otherwise SkipShowSeconds,
    // during which the last opened letter can be seen.
    if (SkipEffect) return PlayEffect(SkipEffect);
    return Seconds(SkipShowSeconds);
}

void mgEmailController::OnResetProgress() {
    for (const Ref<Mailbox>& mailbox : MailboxList()) {
        if (!mailbox) continue;
        for (const Ref<Letter>& letter : mailbox->Letters) ForgetFlags(letter);
    }
    // A target may be in none of the mailboxes, in which case the loop above misses it.
    for (const Ref<Letter>& letter : TargetLetters) ForgetFlags(letter);
    // Deleted here as well, because the close handlers that SignOut triggers do so only while the
    // board is active.
    Profile::DeleteLocalVar(Key(kMailboxKey), Location());
    Profile::DeleteLocalVar(Key(kLetterKey), Location());
    SignOut();
}

void mgEmailController::SignOut() {
    // Closing through the screens raises the usual close events, so other listeners, such as the
    // sign-in controller, also let go of the mailbox.
    if (LetterScreen && LetterScreen->CurrentLetter) LetterScreen->CloseClick();
    if (MailboxScreen && MailboxScreen->CurrentMailBox) MailboxScreen->LogoutClick();
    // Must follow the closing above: closing a letter refreshes the mailbox screen, which switches
    // its rows on and off again.
    for (const auto& [object, active] : authored_) {
        if (object) object->SetActive(active);
    }
    for (const Ref<LetterPlace>& place : PlacesOf(MailboxScreen, LetterScreen)) {
        if (place->CurrentAttachment) Destroy(place->CurrentAttachment);
        // Cleared after the destruction so that the place does not go on referring to the old
        // object.
        place->CurrentAttachment = nullptr;
    }
    if (SignIn) ClearSignIn(*SignIn);
}

void mgEmailController::ClearSignIn(AuthenticationController& panel) {
    // Each window is optional, so unset ones are skipped.
    for (const Ref<SceneObject>& window :
         {panel.ErrorWindow, panel.AddVerificationPanel, panel.AddVerificationErrorWindow}) {
        if (window) window->SetActive(false);
    }
    if (panel.UseDropDownLists) panel.FillAvailableNames();
}

// --- Look-ups ---

const std::vector<Ref<Mailbox>>& mgEmailController::MailboxList() const {
    // A shared empty list allows a reference to be returned without a container, so callers can
    // loop with no null test.
    static const std::vector<Ref<Mailbox>> kNone;
    return Mailboxes ? Mailboxes->Mailboxes : kNone;
}

Ref<Mailbox> mgEmailController::OpenMailbox() const { return MailboxScreen ? MailboxScreen->CurrentMailBox : nullptr; }

// A letter listed in two mailboxes is attributed to the earlier one. Callers pass a set letter,
// since a null would match an unset entry.
Ref<Mailbox> mgEmailController::MailboxOf(const Ref<Letter>& letter) const {
    for (const Ref<Mailbox>& mailbox : MailboxList()) {
        if (mailbox && std::ranges::find(mailbox->Letters, letter) != mailbox->Letters.end()) return mailbox;
    }
    return nullptr;
}

// An object named Mail saves under Mail_Mailbox and Mail_Letter. Renaming it leaves existing saves
// unfound, and two controllers with one name in the same scene would share them.
std::string mgEmailController::Key(std::string_view suffix) const { return Owner().Name() + std::string(suffix); }
std::string mgEmailController::Location() const { return ScenesLoader::GetSceneName(&Owner()); }

} // namespace Minigames::Email
