#include "play/shipped/ShippedGame.h"

#include <algorithm>

#include "AdvEngine/AdventureEngine/Actions/advActionMB.h"
#include "AdvEngine/AdventureEngine/Hint/advHintController.h"
#include "AdvEngine/AdventureEngine/Map/advMap.h"
#include "AdvEngine/Minigames/Rotation/mgRotationItem.h"
#include "AdvEngine/VXEngine/Collections/Collection.h"
#include "AdvEngine/VXEngine/Collections/CollectionItem.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"
#include "Engine/Content/Resources.h"

using namespace Engine;

namespace {

Ref<Minigames::mgRotationItem> NextAskewPane() {
    for (const Ref<Minigames::mgRotationItem>& pane : FindComponents<Minigames::mgRotationItem>()) {
        if (pane->Owner().IsActiveInHierarchy() && !pane->IsCompleted()) return pane;
    }
    return nullptr;
}

} // namespace

void ShippedGame::SetTheRoseWindow() {
    for (int taps = 0; taps < 60 && CurrentRoom() != "Mothers_Hall"; ++taps) {
        At("Mothers_RoseWindow");
        const Ref<Minigames::mgRotationItem> pane = NextAskewPane();
        if (!pane) break;
        Tap(&pane->Owner());
        // The pane's turn holds the game until it is over.
        Settle();
    }
    ASSERT_TRUE(StepUntil([] { return CurrentRoom() == "Mothers_Hall"; }, 20)) << "the rose window was not set right";
    Settle();
}

// The Mothers' rooms: the rose window set right shows the catch of the prie-dieu's drawer, which holds the casket's
// key; the casket on their table holds the register, and opening it ends the story.
void ShippedGame::WalkMothers() {
    TapAt("Mothers_Hall", "Portraits");
    At("Mothers_RoseWindow");
    SetTheRoseWindow();
    TapAt("Mothers_Drawer", "Window/Drawer");
    TapAt("Mothers_Drawer", "Window/Key");
    ASSERT_TRUE(Holds("Mothers_Key"));
    SetTheDominoes();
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
    At("Mothers_RoseWindow");
    SetTheRoseWindow();
    TapAt("Mothers_Drawer", "Window/Drawer");
    TapAt("Mothers_Drawer", "Window/Key");
    SetTheDominoes();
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

// The drawer shows nothing until the rose window is set right: the hint sends the player to the window first, then,
// the window whole, to the prie-dieu.
TEST_F(ShippedGame, TheHintLeadsToTheRoseWindowBeforeThePrieDieu) {
    Enter("Mothers_Hall");
    TapAt("Mothers_Hall", "Portraits");
    // The door's dominoes first, which the hint would otherwise point at.
    SetTheDominoes();
    std::vector<std::string> targets;
    const Callback<Ref<SceneObject>, Ref<SceneObject>, bool> heard(
        [&targets](Ref<SceneObject> target, Ref<SceneObject>, bool) { targets.push_back(target->Name()); });
    Adv::advHintController::OnHint.Add(heard);
    ASSERT_TRUE(Adv::advMap::Instance()->Hint());
    EXPECT_EQ(targets, std::vector<std::string>{"RoseWindow"});
    EXPECT_FALSE(Find<Adv::advActionMB>("Mothers_Hall/PrieDieu")->CanExecute());
    // The hint's pointer flies while the game waits.
    Settle();

    At("Mothers_RoseWindow");
    SetTheRoseWindow();
    EXPECT_TRUE(Executed("Mothers_RoseWindow", "Win"));
    EXPECT_TRUE(Find("Mothers_Hall/RoseWindow/Light")->IsActiveInHierarchy()) << "the light falls on the prie-dieu";
    EXPECT_FALSE(Find("Mothers_Hall/RoseWindow/Askew")->IsActiveInHierarchy());
    targets.clear();
    ASSERT_TRUE(Adv::advMap::Instance()->Hint());
    EXPECT_EQ(targets, std::vector<std::string>{"PrieDieu"});
}
