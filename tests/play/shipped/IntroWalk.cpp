/*
 * Plays the opening chapter from its first room to the gate, by taps and one drag, and then checks
 * what the playthrough left behind. Nearly every step first asks whether its action is already
 * executed, so the walk can pick up from a partly played chapter. The steps run in story order,
 * each after going to its room with At.
 */
#include "play/shipped/ShippedGame.h"

#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionMB.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"
#include "AdvEngine/VXEngine/Tutorials/Tutorial.h"
#include "AdvEngine/VXEngine/Tutorials/TutorialsManager.h"

using namespace Engine;

void ShippedGame::WalkIntro() {
    const auto RoomExecuted = [](std::string_view action) { return Executed("Intro_Room", action); };
    At("Intro_Room");
    // The guided room starts over from a clean room whenever it is left unfinished, so the run that quits after
    // every action declines the guided help; the plain run takes it.
    const bool guided = !relaunchAfterEachAction;
    // Once LampFlash is executed the question is no longer waited for, even if the tutorial has
    // not ended.
    if (!VX::TutorialsManager::GetInstance()->IsTutorialEnded("IntroRoom") && !RoomExecuted("LampFlash")) {
        ASSERT_TRUE(StepUntil([] { return VX::ScenesLoader::IsSceneLoaded("Question"); }, 5))
            << "the help question was not asked";
        Tap(guided ? "Question/Canvas/Frame/Paper/Yes" : "Question/Canvas/Frame/Paper/No");
        Settle();
    }

    // The order matters: each tap must register as executed before the next. A failed ASSERT
    // leaves only WalkIntro, so the caller's own expectations still run.
    for (const char* step : {"LampFlash", "Box02Open", "LampOut", "LampMove", "TakeLamp"}) {
        At("Intro_Room");
        if (RoomExecuted(step)) continue;
        Tap(std::string("Intro_Room/") + step);
        Settle();
        ASSERT_TRUE(RoomExecuted(step)) << step;
    }
    At("Intro_Room");
    if (!RoomExecuted("LampIn")) {
        DragItemTo("Intro_Light_Bulb", Find("Intro_Room/LampIn"));
        Settle();
        ASSERT_TRUE(RoomExecuted("LampIn"));
    }
    At("Intro_Room");
    if (!RoomExecuted("Knock")) {
        // One switch lights the lamp with the guided help, the other without.
        const Ref<Adv::advActionMB> on = Find<Adv::advActionMB>("Intro_Room/LampOn");
        // CanExecute picks the switch, rather than the answer given above, so this also holds when
        // the question was skipped.
        Tap(on->Action()->CanExecute() ? "Intro_Room/LampOn" : "Intro_Room/LampOnTutorialOff");
        Settle();
        ASSERT_TRUE(RoomExecuted("Knock"));
    }

    At("Intro_Peephole");
    if (!Executed("Intro_Peephole", "Look")) {
        Tap("Intro_Peephole/Window/Look");
        Settle();
    }
    At("Intro_Hall");
    if (!Executed("Intro_Hall", "DoorOpen")) {
        Tap("Intro_Hall/DoorOpen");
        Settle();
    }
    At("Intro_Table");
    if (!Executed("Intro_Table", "Read")) {
        Tap("Intro_Table/Page/Folded");
        Settle();
    }
    At("Intro_Table");
    // Tapped without an Executed check, since success is seen by the room changing to Gate_Start.
    Tap("Intro_Table/Continue");
    ASSERT_TRUE(StepUntil([] { return CurrentRoom() == "Gate_Start"; }, 20)) << "the letter did not lead to the gate";
    Settle();
}

TEST_F(ShippedGame, IntroChapterPlaysThrough) {
    Enter("Intro_Room");
    WalkIntro();
    EXPECT_TRUE(Executed("Intro_Table", "Continue"));
    // Expected whether the guided help was taken or declined.
    EXPECT_TRUE(VX::TutorialsManager::GetInstance()->IsTutorialEnded("IntroRoom"));
    EXPECT_FALSE(Holds("Intro_Light_Bulb"));
}
