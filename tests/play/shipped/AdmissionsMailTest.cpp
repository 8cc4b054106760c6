#include "play/shipped/ShippedGame.h"

#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionsManager.h"
#include "AdvEngine/AdventureEngine/Hint/advHintController.h"
#include "AdvEngine/Minigames/Email/LetterVisual.h"
#include "AdvEngine/Minigames/Email/Mailbox.h"
#include "AdvEngine/Minigames/Email/MailboxVisual.h"
#include "AdvEngine/Minigames/Email/mgEmailController.h"
#include "Engine/UI/Dropdown.h"
#include "Engine/UI/Text.h"

#include <fmt/format.h>

#include <algorithm>

using namespace Engine;
using Minigames::Email::mgEmailController;

namespace {

/// The board of the difficulty being played.
Ref<mgEmailController> PlayedBoard() {
    for (const Ref<mgEmailController>& board : FindComponents<mgEmailController>()) {
        if (board->Owner().IsActiveInHierarchy() && board->IsActive()) return board;
    }
    return nullptr;
}

} // namespace

// Each tap is chosen from what the screen shows, as a relaunch after any of them brings the screen back as it was.
void ShippedGame::EnterLitReception() {
    Enter("Admissions_Entrance");
    for (const char* minigame :
         {"Admissions_Balance", "Admissions_Hatch", "Admissions_DoorPlate", "Admissions_Photographs"}) {
        Adv::advActionsManager::GetInstance()->GetAction(minigame, "Win")->SetExecuted(true);
    }
    StartRoom("Admissions_Entrance");
}

void ShippedGame::ReadTheReceptionMail() {
    // His slip under the desk bell gives the caretaker's name and the second word of his mail.
    if (!Executed("Admissions_Secretary", "Note")) TapAt("Admissions_Secretary", "Window/Note");
    const bool relaunching = relaunchAfterEachAction;
    for (int taps = 0; taps < 20 && !Executed("Admissions_Email", "Win"); ++taps) {
        At("Admissions_Email");
        const Ref<mgEmailController> board = PlayedBoard();
        ASSERT_TRUE(board) << "no mail board is played";
        const std::string glass = board->Owner().Path() + "/Glass/";
        const std::string signIn = glass + "Accounts/";
        // The next tap toward a choice of a list: it opens the list, or takes the choice from the open list.
        const auto shown = [&](const std::string& list) { return Find<UI::Dropdown>(list)->Caption->GetText(); };
        const auto choose = [&](const std::string& list, std::string_view text) {
            const Ref<UI::Dropdown> dropDown = Find<UI::Dropdown>(list);
            if (!dropDown->IsExpanded()) return list;
            const auto& options = dropDown->Options;
            const auto found = std::ranges::find(options, text, &UI::DropdownOption::Text);
            EXPECT_NE(found, options.end()) << text << " is not offered by " << list;
            return fmt::format("{}/List/Item {}: {}", list, found - options.begin(), text);
        };
        const std::string name = signIn + "Name", surname = signIn + "Surname", word = signIn + "Password/Choice";
        // Nothing of the sign-in is kept, so a relaunch before the mailbox opens would start at the names again:
        // the sign-in is played through at once, and the relaunches come back with the mailbox open.
        const bool signedIn = static_cast<bool>(board->MailboxScreen->CurrentMailBox);
        relaunchAfterEachAction = relaunching && signedIn;
        if (board->LetterScreen->CurrentLetter) {
            // The note closed wins: the game is left once the win has taken the player out, as with a last piece.
            relaunchAfterEachAction = false;
            Tap(glass + "Letter/Close");
        } else if (signedIn) {
            Tap(glass + "Mailbox/Rows/Row2");
        } else if (Find(signIn + "Password")->IsActiveSelf()) {
            Tap(shown(word) == "KINGFISHER" ? signIn + "Password/Open" : choose(word, "KINGFISHER"));
        } else if (shown(name) != "Tomas") {
            Tap(choose(name, "Tomas"));
        } else if (shown(surname) != "Brannock") {
            Tap(choose(surname, "Brannock"));
        } else {
            Tap(signIn + "SignIn");
        }
        Settle();
    }
    relaunchAfterEachAction = relaunching;
    ASSERT_TRUE(StepUntil([] { return CurrentRoom() == "Admissions_Entrance"; }, 20)) << "the mail was not read";
    Settle();
    if (relaunching) RelaunchAndContinue();
}

namespace {

// The drawer will not give until the caretaker's note has been read, and the hints lead the way to the computer.
TEST_F(ShippedGame, TheDrawerWaitsForTheMailAndTheHintsLeadToTheComputer) {
    EnterLitReception();
    Ref<SceneObject> hinted;
    const Callback<Ref<SceneObject>, Ref<SceneObject>, bool> heard(
        [&](Ref<SceneObject> target, Ref<SceneObject>, bool) { hinted = target; });
    Adv::advHintController::OnHint.Add(heard);
    Adv::advHintController::HintRequest();
    ASSERT_TRUE(hinted);
    EXPECT_EQ(hinted->Path(), "Admissions_Entrance/Secretary");
    // The hint's pointer flies while the game waits.
    Settle();

    TapAt("Admissions_Secretary", "Window/Drawer");
    EXPECT_FALSE(Executed("Admissions_Secretary", "Drawer")) << "swollen shut";
    // First to the caretaker's slip under the bell, which the mail's sign-in needs, then to the computer.
    for (const char* zone : {"Note", "Computer"}) {
        hinted = nullptr;
        Adv::advHintController::HintRequest();
        ASSERT_TRUE(hinted);
        EXPECT_EQ(hinted->Path(), fmt::format("Admissions_Secretary/Window/{}", zone));
        Settle();
        if (std::string_view(zone) == "Note") TapAt("Admissions_Secretary", "Window/Note");
    }
    Adv::advHintController::OnHint.Remove(heard);
}

// Before the slip is read the caretaker is in neither list, so his mailbox cannot be signed in to; the clerk's, whose
// name is known, opens. Once it is read, his name is offered and his mailbox asks for its second word, whose choices
// are there too. A word that belongs to no mailbox, or a name wrongly paired, is refused and nothing opens.
TEST_F(ShippedGame, TheCaretakersMailWaitsForHisSlipAndItsSecondWord) {
    EnterLitReception();
    At("Admissions_Email");
    Ref<mgEmailController> board = PlayedBoard();
    ASSERT_TRUE(board);
    const auto signIn = [&] { return board->Owner().Path() + "/Glass/Accounts/"; };
    const auto offered = [&](std::string_view list) {
        std::vector<std::string> texts;
        for (const UI::DropdownOption& option : Find<UI::Dropdown>(signIn() + std::string(list))->Options) {
            texts.push_back(option.Text);
        }
        return texts;
    };
    EXPECT_EQ(offered("Name"), (std::vector<std::string>{"Ida", "Ursule"}));
    EXPECT_EQ(offered("Surname"), (std::vector<std::string>{"Hale", "Marrot"}));
    // Ida with Ursule's surname: refused.
    Tap(signIn() + "Surname");
    Tap(signIn() + "Surname/List/Item 1: Marrot");
    Tap(signIn() + "SignIn");
    Settle();
    EXPECT_TRUE(Find(signIn() + "Error")->IsActiveSelf());
    EXPECT_FALSE(board->MailboxScreen->CurrentMailBox);
    // Another choice clears the refusal; Ida Hale opens her mailbox, which has no second word.
    Tap(signIn() + "Surname");
    Tap(signIn() + "Surname/List/Item 0: Hale");
    EXPECT_FALSE(Find(signIn() + "Error")->IsActiveSelf());
    Tap(signIn() + "SignIn");
    Settle();
    ASSERT_TRUE(board->MailboxScreen->CurrentMailBox);
    EXPECT_EQ(board->MailboxScreen->CurrentMailBox->Surname(), "Hale");
    Tap(board->Owner().Path() + "/Glass/Mailbox/Logout");
    Settle();

    // Back in the hall, and to the desk's bell.
    StartRoom("Admissions_Entrance");
    TapAt("Admissions_Secretary", "Window/Note");
    EXPECT_TRUE(Find("Admissions_Secretary/Window/Slip")->IsActiveInHierarchy());
    At("Admissions_Email");
    board = PlayedBoard();
    ASSERT_TRUE(board);
    EXPECT_EQ(offered("Name"), (std::vector<std::string>{"Ida", "Ursule", "Tomas"}));
    Tap(signIn() + "Name");
    Tap(signIn() + "Name/List/Item 2: Tomas");
    Tap(signIn() + "Surname");
    Tap(signIn() + "Surname/List/Item 2: Brannock");
    Tap(signIn() + "SignIn");
    Settle();
    ASSERT_TRUE(Find(signIn() + "Password")->IsActiveSelf()) << "his mailbox asks for its second word";
    EXPECT_FALSE(board->MailboxScreen->CurrentMailBox);
    EXPECT_EQ(offered("Password/Choice"), (std::vector<std::string>{"HERON", "DIPPER", "WAGTAIL", "KINGFISHER"}));
    Tap(signIn() + "Password/Open");
    Settle();
    EXPECT_TRUE(Find(signIn() + "Password/Error")->IsActiveSelf()) << "HERON is no word of his";
    EXPECT_FALSE(board->MailboxScreen->CurrentMailBox);
    Tap(signIn() + "Password/Choice");
    Tap(signIn() + "Password/Choice/List/Item 3: KINGFISHER");
    Tap(signIn() + "Password/Open");
    Settle();
    EXPECT_FALSE(Find(signIn() + "Password")->IsActiveSelf());
    ASSERT_TRUE(board->MailboxScreen->CurrentMailBox);
    EXPECT_EQ(board->MailboxScreen->CurrentMailBox->Surname(), "Brannock");
}

// The whole minigame with the pad alone: the stick steers the cursor over the screen's keys and rows, A presses them.
TEST_F(ShippedGame, TheReceptionMailIsReadWithThePadAlone) {
    EnterLitReception();
    PlugInPad();
    hands = {Hand::Pad};
    ReadTheReceptionMail();
    EXPECT_TRUE(Executed("Admissions_Email", "Win"));
    TapAt("Admissions_Secretary", "Window/Drawer");
    EXPECT_TRUE(Executed("Admissions_Secretary", "Drawer"));
}

// A quit after every tap: the screen comes back as it was left each time, and the note still wins.
TEST_F(ShippedGame, TheReceptionMailKeepsItsScreenOverRelaunches) {
    EnterLitReception();
    relaunchAfterEachAction = true;
    ReadTheReceptionMail();
    EXPECT_TRUE(Executed("Admissions_Email", "Win"));
}

} // namespace
