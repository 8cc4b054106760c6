#include "play/shipped/ShippedGame.h"

#include "AdvEngine/AdventureEngine/Interface/advMapButton.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"

using namespace Engine;

namespace {

bool MapButtonShows() {
    const std::vector<Ref<Adv::advMapButton>> buttons = FindComponents<Adv::advMapButton>();
    return !buttons.empty() && buttons.front()->Owner().IsActiveInHierarchy();
}

} // namespace

// The sisters' house: the scissors from the sewing table cut the cord on the corridor door; in the corridor the plan
// of the house is taken down, the key lies under the linen of the press, and it opens the Mothers' door.
void ShippedGame::WalkSisters() {
    TapAt("Sisters_Livingroom", "NightBook");
    TapAt("Sisters_Living_Room_Zoom", "Window/Scissors");
    ASSERT_TRUE(Holds("Sisters_Scissors"));
    UseAt("Sisters_Livingroom", "Sisters_Scissors", "Cord");
    ASSERT_TRUE(Executed("Sisters_Livingroom", "Cord"));
    At("Sisters_Livingroom");
    Tap("Sisters_Livingroom/Door");
    ASSERT_TRUE(StepUntil([] { return CurrentRoom() == "Sisters_Corridor_02"; }, 20));
    Settle();

    TapAt("Sisters_Corridor_02", "Map");
    ASSERT_TRUE(MapButtonShows()) << "the map button shows as soon as the plan is taken";
    TapAt("Sisters_Locker_Zoom", "Window/Linen");
    TapAt("Sisters_Locker_Zoom", "Window/Key");
    ASSERT_TRUE(Holds("Sisters_Key"));
    UseAt("Sisters_Corridor_02", "Sisters_Key", "Lock");
    At("Sisters_Corridor_02");
    Tap("Sisters_Corridor_02/Mothers");
    ASSERT_TRUE(StepUntil([] { return CurrentRoom() == "Mothers_Hall"; }, 20));
    Settle();
}

TEST_F(ShippedGame, SistersChapterPlaysThrough) {
    Enter("Sisters_Livingroom");
    EXPECT_FALSE(MapButtonShows()) << "no map before the plan of the house is found";
    WalkSisters();
    EXPECT_EQ(CurrentRoom(), "Mothers_Hall");
    EXPECT_TRUE(VX::Profile::LoadGlobalVar<bool>("MapFounded", false)) << "the plan of the house finds the map";
    EXPECT_FALSE(Holds("Sisters_Scissors"));
    EXPECT_FALSE(Holds("Sisters_Key")) << "the chapter uses up what it gives";
}
