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
    At("Sisters_Livingroom");
    Tap("Sisters_Livingroom/NightBook");
    Settle();
    At("Sisters_Living_Room_Zoom");
    Tap("Sisters_Living_Room_Zoom/Window/Scissors");
    Settle();
    ASSERT_TRUE(Holds("Sisters_Scissors"));
    At("Sisters_Livingroom");
    DragItemTo("Sisters_Scissors", Find("Sisters_Livingroom/Cord"));
    Settle();
    ASSERT_TRUE(Executed("Sisters_Livingroom", "Cord"));
    At("Sisters_Livingroom");
    Tap("Sisters_Livingroom/Door");
    ASSERT_TRUE(StepUntil([] { return CurrentRoom() == "Sisters_Corridor_02"; }, 20));
    Settle();

    At("Sisters_Corridor_02");
    Tap("Sisters_Corridor_02/Map");
    Settle();
    ASSERT_TRUE(MapButtonShows()) << "the map button shows as soon as the plan is taken";
    At("Sisters_Locker_Zoom");
    Tap("Sisters_Locker_Zoom/Window/Linen");
    Settle();
    At("Sisters_Locker_Zoom");
    Tap("Sisters_Locker_Zoom/Window/Key");
    Settle();
    ASSERT_TRUE(Holds("Sisters_Key"));
    At("Sisters_Corridor_02");
    DragItemTo("Sisters_Key", Find("Sisters_Corridor_02/Lock"));
    Settle();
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
