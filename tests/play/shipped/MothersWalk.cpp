#include "play/shipped/ShippedGame.h"

#include <algorithm>

#include "AdvEngine/VXEngine/Collections/Collection.h"
#include "AdvEngine/VXEngine/Collections/CollectionItem.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"
#include "Engine/Content/Resources.h"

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

// A find still announced at the top of the screen when the register is opened gives way to the end panel, whose
// button then plays the credits.
TEST_F(ShippedGame, AFindStillAnnouncedWhenTheStoryEndsGivesWayToTheEndPanel) {
    Enter("Mothers_Hall");
    TapAt("Mothers_Hall", "Portraits");
    TapAt("Mothers_Drawer", "Window/Drawer");
    TapAt("Mothers_Drawer", "Window/Key");
    UseAt("Mothers_Table", "Mothers_Key", "Casket");
    At("Mothers_Table");
    const Ref<VX::Collection> facts = Resources::Load<VX::Collection>("Collections/MothersFacts");
    const auto unfound = std::ranges::find_if(facts->Items, [](const auto& fact) { return !fact->Collected(); });
    ASSERT_NE(unfound, facts->Items.end());
    facts->SetItemCollected(*unfound, true, /*dontShowNotification=*/false, /*IsDone=*/false);
    ASSERT_TRUE(StepUntil([] { return VX::ScenesLoader::IsSceneLoaded("MothersFactsNotification"); }, 5));
    Tap("Mothers_Table/FinishMainGame");
    ASSERT_TRUE(StepUntil([] { return VX::ScenesLoader::IsSceneLoaded("GameComplete"); }, 20));
    Settle();
    Tap("GameComplete/Canvas/Frame/Paper/Credits");
    EXPECT_TRUE(StepUntil([] { return VX::ScenesLoader::IsSceneLoaded("Main_Credits"); }, 10));
}
