#include "play/shipped/ShippedGame.h"

#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"

using namespace Engine;

// The admissions wing, years later: the caretaker's note in the reception computer's mail frees the desk's swollen
// drawer, which gives the corridor door its handle; in the corridor the key on the nail opens the card cabinet, and
// the child's card ends the bonus chapter.
void ShippedGame::WalkAdmissions() {
    ReadTheReceptionMail();
    TapAt("Admissions_Secretary", "Window/Drawer");
    TapAt("Admissions_Secretary", "Window/Handle");
    ASSERT_TRUE(Holds("Admissions_Handle"));
    UseAt("Admissions_Entrance", "Admissions_Handle", "Door");
    At("Admissions_Entrance");
    Tap("Admissions_Entrance/Corridor");
    ASSERT_TRUE(StepUntil([] { return CurrentRoom() == "Admissions_Left_Corridor"; }, 20));
    Settle();

    TapAt("Admissions_Left_Corridor", "List");
    TapAt("Admissions_Left_Corridor", "Key");
    ASSERT_TRUE(Holds("Admissions_Key"));
    UseAt("Admissions_Left_Corridor", "Admissions_Key", "Cabinet");
    At("Admissions_Left_Corridor");
    Tap("Admissions_Left_Corridor/FinishBonusChapter");
    // A relaunch right after the story's end resumes at the main menu's door, not on the end panel it had opened.
    if (relaunchAfterEachAction) return;
    ASSERT_TRUE(StepUntil([] { return VX::ScenesLoader::IsSceneLoaded("MainMenu"); }, 120))
        << "the credits lead back to the main menu";
    Settle();
}

TEST_F(ShippedGame, AdmissionsChapterPlaysThrough) {
    Enter("Admissions_Entrance");
    WalkAdmissions();
    EXPECT_TRUE(Executed("Admissions_Left_Corridor", "FinishBonusChapter"));
    EXPECT_FALSE(Holds("Admissions_Handle"));
    EXPECT_FALSE(Holds("Admissions_Key"));
}
