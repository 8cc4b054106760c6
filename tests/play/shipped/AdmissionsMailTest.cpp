#include "play/shipped/ShippedGame.h"

#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionsManager.h"
#include "AdvEngine/AdventureEngine/Hint/advHintController.h"
#include "AdvEngine/Minigames/Email/LetterVisual.h"
#include "AdvEngine/Minigames/Email/MailboxVisual.h"
#include "AdvEngine/Minigames/Email/mgEmailController.h"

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
    const bool relaunching = relaunchAfterEachAction;
    for (int taps = 0; taps < 8 && !Executed("Admissions_Email", "Win"); ++taps) {
        At("Admissions_Email");
        const Ref<mgEmailController> board = PlayedBoard();
        ASSERT_TRUE(board) << "no mail board is played";
        const std::string glass = board->Owner().Path() + "/Glass/";
        if (board->LetterScreen->CurrentLetter) {
            // The note closed wins: the game is left once the win has taken the player out, as with a last piece.
            relaunchAfterEachAction = false;
            Tap(glass + "Letter/Close");
        } else if (board->MailboxScreen->CurrentMailBox) {
            Tap(glass + "Mailbox/Rows/Row2");
        } else {
            Tap(glass + "Accounts/Caretaker");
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
    hinted = nullptr;
    Adv::advHintController::HintRequest();
    ASSERT_TRUE(hinted);
    EXPECT_EQ(hinted->Path(), "Admissions_Secretary/Window/Computer");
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
