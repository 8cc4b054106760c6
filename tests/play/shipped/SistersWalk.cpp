#include "play/shipped/ShippedGame.h"

#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionsManager.h"
#include "AdvEngine/AdventureEngine/Hint/advHintController.h"
#include "AdvEngine/AdventureEngine/Interface/advMapButton.h"
#include "AdvEngine/Minigames/PipePuzzle/PipePuzzleItem.h"
#include "AdvEngine/VXEngine/Input/ClickableObject.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"

#include <cmath>

using namespace Engine;

namespace {

bool MapButtonShows() {
    const std::vector<Ref<Adv::advMapButton>> buttons = FindComponents<Adv::advMapButton>();
    return !buttons.empty() && buttons.front()->Owner().IsActiveInHierarchy();
}

/// A section of the valve board that can be turned and is not yet turned as it lies in the solved board.
Ref<Minigames::PipePuzzleItem> NextTurnedSection() {
    for (const Ref<Minigames::PipePuzzleItem>& section : FindComponents<Minigames::PipePuzzleItem>()) {
        if (!section->Owner().IsActiveInHierarchy() || !section->MyClickable || !section->MyClickable->IsEnabled())
            continue;
        const float off = std::fmod(std::abs(section->Owner().LocalAngle() - section->InitRotationZ), 360.0f);
        if (off > 1 && off < 359) return section;
    }
    return nullptr;
}

} // namespace

// The sisters' house: the scissors from the sewing table cut the cord on the corridor door; in the corridor the plan
// of the house is taken down, the key lies under the linen of the press, and it opens the Mothers' door; the valve
// board beside it leads the burst main's water to the drain, and the passage can be walked.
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
    // Beyond the door the passage runs with water: on the valve board beside it, each section is turned as it lies
    // in the solved board, tap by tap, until the water runs from the main to the drain.
    At("Sisters_ValveBoard");
    for (int taps = 0; taps < 60 && CurrentRoom() == "Sisters_ValveBoard"; ++taps) {
        At("Sisters_ValveBoard");
        const Ref<Minigames::PipePuzzleItem> section = NextTurnedSection();
        if (!section) break;
        Tap(&section->Owner());
        Settle();
        if (relaunchAfterEachAction) RelaunchAndContinue();
    }
    ASSERT_TRUE(StepUntil([] { return CurrentRoom() == "Sisters_Corridor_02"; }, 20)) << "the valve board was not won";
    Settle();
    ASSERT_TRUE(Executed("Sisters_ValveBoard", "Win"));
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

// Behind the unlocked door the passage runs with water: asked then, the hint shows the valve board, not the door.
TEST_F(ShippedGame, TheHintShowsTheValveBoardOnceTheDoorIsUnlocked) {
    Enter("Sisters_Livingroom");
    // The steps before the door are played by the walk; their flags are enough here.
    for (const auto& [scene, action] :
         std::vector<std::pair<const char*, const char*>>{{"Sisters_Livingroom", "NightBook"},
                                                          {"Sisters_Livingroom", "Cord"},
                                                          {"Sisters_Corridor_02", "Map"},
                                                          {"Sisters_Locker_Zoom", "Linen"},
                                                          {"Sisters_Locker_Zoom", "Key"},
                                                          {"Sisters_Corridor_02", "Lock"}}) {
        Adv::advActionsManager::GetInstance()->GetAction(scene, action)->SetExecuted(true);
    }
    // Taken up again in the room, as a player continuing would: its zones come up with those steps done.
    Relaunch();
    ToMainMenu();
    StartRoom("Sisters_Corridor_02");
    Ref<SceneObject> shown;
    const Callback<Ref<SceneObject>, Ref<SceneObject>, bool> heard(
        [&](Ref<SceneObject> target, Ref<SceneObject>, bool) { shown = target; });
    Adv::advHintController::OnHint.Add(heard);
    Adv::advHintController::HintRequest();
    Adv::advHintController::OnHint.Remove(heard);
    EXPECT_EQ(shown, Find("Sisters_Corridor_02/Valves"));
}
