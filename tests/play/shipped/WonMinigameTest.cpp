// A minigame won and the game quit before it has taken the player back to the room: the next start continues into the
// won minigame, whose win moves the player on once, with every lock let go.
#include "play/shipped/ShippedGame.h"

#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionsManager.h"
#include "AdvEngine/Minigames/Puzzle/PuzzlePiece.h"
#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/Input/InteractionLocker.h"
#include "AdvEngine/VXEngine/Profile/NewProfileSystem/Models/ProfileVars.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "AdvEngine/VXEngine/SceneManager/LevelLoader.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"
#include "_AddressableAssets/Common/MainMenu/StartButtons.h"
#include "_AddressableAssets/Common/_Interface/ProfileButtons.h"

#include <map>

using namespace Engine;
using VX::LevelLoader;

namespace {

class WonMinigame : public ShippedGame {
protected:
    /// Lays the yard's torn photograph piece by piece and quits once `quitWhen` holds, the win having begun.
    void WinThePhotographAndQuitWhen(const std::function<bool()>& quitWhen) {
        Enter("Gate_Courtyard");
        // The shed's door is cleared already, so that its key turns once the yard takes input again.
        Adv::advActionsManager::GetInstance()->GetAction("Gate_ShedDoor", "Win")->SetExecuted(true);
        At("Gate_Photograph");
        for (int moves = 0; moves < 20 && !Won(); ++moves) {
            const Ref<Minigames::PuzzlePiece> loose = LoosePiece();
            ASSERT_TRUE(loose) << "every piece lies, and the photograph is not won";
            LayPiece(&loose->Owner(), PlaceOf(loose));
            // Settling after the last piece would wait out the win.
            for (int frames = 0; frames < 30 && !Won(); ++frames) Step();
            if (!Won()) Settle();
        }
        ASSERT_TRUE(Won());
        ASSERT_TRUE(StepUntil(quitWhen, 10));
        Relaunch();
    }

    static bool Won() { return Executed("Gate_Photograph", "Win"); }

    /// The menu's start button, naming the profile first when the game asks for a name. Counts the photograph's
    /// actions that run from then on.
    void ContinueFromTheMenu() {
        ToMainMenu();
        Adv::advActionsManager::OnActionExecute.Add([this](Ref<Adv::advAction> action) {
            if (action->SceneName() == "Gate_Photograph") ++runs[action->ActionName()];
        });
        const bool named = VX::Profile::IsGlobalVarExist(VX::ProfileVars::PROFILE_NAMED_VAR, false);
        TapWhenShown<QV1::qvStartBtn>();
        if (!named) TapWhenShown<QV1::qvRenameProfile>();
    }

    /// The game resumes in the won photograph and its win takes the player to the yard once, without giving the win
    /// again; no change lets input through while it runs, and the yard takes the key at the shed.
    void ExpectTheWinToLeadToTheYard() {
        bool resumedInTheMinigame = false;
        bool inputDuringAChange = false;
        ASSERT_TRUE(StepUntil(
            [&] {
                resumedInTheMinigame = resumedInTheMinigame || CurrentRoom() == "Gate_Photograph";
                inputDuringAChange = inputDuringAChange ||
                                     (LevelLoader::GetSceneCountProgress() > 0 && VX::InteractionLocker::Enabled());
                return CurrentRoom() == "Gate_Courtyard" && LevelLoader::GetSceneCountProgress() == 0;
            },
            40))
            << "the won photograph did not lead back to the yard";
        EXPECT_TRUE(resumedInTheMinigame) << "the game did not resume where it was quit";
        EXPECT_FALSE(inputDuringAChange) << "input was let through while a level change ran";
        Settle();
        EXPECT_TRUE(VX::InteractionLocker::Enabled());
        EXPECT_FALSE(VX::GameManager::Instance()->IsGameplayLocked());
        EXPECT_EQ(runs["Win"], 0) << "the win ran again";
        EXPECT_EQ(runs["Leave"], 1) << "the way back to the yard";
        EXPECT_TRUE(Holds("Gate_ShedKey"));
        UseAt("Gate_Courtyard", "Gate_ShedKey", "Shed");
        EXPECT_TRUE(Executed("Gate_Courtyard", "Shed")) << "the yard takes no input";
    }

    std::map<std::string, int> runs;
};

TEST_F(WonMinigame, QuitDuringItsWinTheNextStartTakesThePlayerBackToTheRoomOnce) {
    bool movingOn = false;
    WinThePhotographAndQuitWhen([&] {
        movingOn = LevelLoader::GetSceneCountProgress() > 0;
        return true;
    });
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_FALSE(movingOn) << "quit after the win had ended";
    ContinueFromTheMenu();
    ExpectTheWinToLeadToTheYard();
}

TEST_F(WonMinigame, QuitOnTheWayBackToTheRoomTheNextStartTakesThePlayerBackOnce) {
    WinThePhotographAndQuitWhen(
        [] { return LevelLoader::GetSceneCountProgress() > 0 && !VX::ScenesLoader::IsSceneLoaded("Gate_Courtyard"); });
    ASSERT_FALSE(HasFatalFailure());
    ContinueFromTheMenu();
    ExpectTheWinToLeadToTheYard();
}

} // namespace
