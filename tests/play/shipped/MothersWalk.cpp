#include "play/shipped/ShippedGame.h"

#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"

using namespace Engine;

// The Mothers' rooms: the prie-dieu's drawer holds the casket's key; the casket on their table holds the register,
// and opening it ends the story.
void ShippedGame::WalkMothers() {
    TapAt("Mothers_Hall", "Portraits");
    TapAt("Mothers_Drawer", "Window/Drawer");
    TapAt("Mothers_Drawer", "Window/Key");
    ASSERT_TRUE(Holds("Mothers_Key"));
    UseAt("Mothers_Table", "Mothers_Key", "Casket");
    ASSERT_TRUE(Executed("Mothers_Table", "Casket"));
    At("Mothers_Table");
    Tap("Mothers_Table/FinishMainGame");
    // A relaunch right after the story's end resumes at the main menu's door, not on the end panel it had opened.
    if (relaunchAfterEachAction) return;
    ASSERT_TRUE(StepUntil([] { return VX::ScenesLoader::IsSceneLoaded("GameComplete"); }, 20));
    Settle();
}

TEST_F(ShippedGame, MothersChapterPlaysThrough) {
    Enter("Mothers_Hall");
    WalkMothers();
    EXPECT_TRUE(Executed("Mothers_Table", "FinishMainGame"));
    EXPECT_FALSE(Holds("Mothers_Key"));
}
