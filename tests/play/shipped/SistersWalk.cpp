#include "play/shipped/ShippedGame.h"

#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionsManager.h"
#include "AdvEngine/AdventureEngine/Hint/advHintController.h"
#include "AdvEngine/AdventureEngine/Interface/advMapButton.h"
#include "AdvEngine/AdventureEngine/Map/advMap.h"
#include "AdvEngine/Minigames/Switches/Switch.h"
#include "AdvEngine/Minigames/Switches/SwitchController.h"
#include "AdvEngine/VXEngine/Input/ClickableObjectEventsContayner.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "_AddressableAssets/Part2/Sisters/LinenChestKeypad.h"

#include <algorithm>
#include <utility>

using namespace Engine;

namespace {

bool MapButtonShows() {
    const std::vector<Ref<Adv::advMapButton>> buttons = FindComponents<Adv::advMapButton>();
    return !buttons.empty() && buttons.front()->Owner().IsActiveInHierarchy();
}

/// The flag of the call board in play to turn next: a wrong one that no wrong flag turns along with it, so that a flag
/// once set is never turned again. None when every flag is right.
Ref<Minigames::Switch> NextFlag() {
    for (const Ref<Minigames::SwitchController>& board : FindComponents<Minigames::SwitchController>()) {
        if (!board->IsActive()) continue;
        const auto wrong = [](const Ref<Minigames::Switch>& flag) { return flag && !flag->IsInRightState(); };
        const auto driver = [&](const Ref<Minigames::Switch>& flag) -> Ref<Minigames::Switch> {
            for (const Ref<Minigames::Switch>& other : board->Switches) {
                if (wrong(other) && std::ranges::count(other->DependendantSwitches, flag)) return other;
            }
            return nullptr;
        };
        const auto first = std::ranges::find_if(board->Switches, wrong);
        if (first == board->Switches.end()) return nullptr;
        Ref<Minigames::Switch> flag = *first;
        for (size_t steps = 0; steps < board->Switches.size(); ++steps) {
            const Ref<Minigames::Switch> before = driver(flag);
            if (!before) break;
            flag = before;
        }
        return flag;
    }
    return nullptr;
}

/// The keypad of the linen chest in play.
Ref<QV1::LinenChestKeypad> ChestKeypad() {
    for (const Ref<QV1::LinenChestKeypad>& keypad : FindComponents<QV1::LinenChestKeypad>()) {
        if (keypad->IsActive()) return keypad;
    }
    return nullptr;
}

} // namespace

// The sisters' house: the scissors from the sewing table cut the cord on the corridor door; in the corridor the plan
// of the house is taken down, the call board's flags are set to their doors, which lets go of the press; in the press
// the linen chest opens to the number of the sheet it keeps, 1032, between the stacks that end at 1031 and begin at
// 1033; the key lies under that sheet, and it opens the Mothers' door.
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
    PlayUntilWon("Sisters_BellBoard", "Sisters_Corridor_02", NextFlag);
    At("Sisters_LinenChest");
    {
        // Nothing of an entry is kept: a relaunch in its middle would only start it over.
        const bool relaunching = std::exchange(relaunchAfterEachAction, false);
        const Ref<QV1::LinenChestKeypad> keypad = ChestKeypad();
        ASSERT_TRUE(keypad) << "the chest's keypad does not play";
        for (const char digit : std::string("1032")) Tap(keypad->Owner().FindChild(std::string("Key") + digit));
        if (!keypad->AutoEnter) Tap(&keypad->EnterClickable->Owner());
        Settle();
        relaunchAfterEachAction = relaunching;
    }
    ASSERT_TRUE(Executed("Sisters_LinenChest", "Win")) << "the chest did not open to 1032";
    ASSERT_TRUE(StepUntil([] { return CurrentRoom() == "Sisters_Corridor_02"; }, 20));
    Settle();
    TapAt("Sisters_Locker_Zoom", "Window/Linen");
    TapAt("Sisters_Locker_Zoom", "Window/Key");
    ASSERT_TRUE(Holds("Sisters_Key"));
    UseAt("Sisters_Corridor_02", "Sisters_Key", "Lock");
    At("Sisters_Corridor_02");
    Tap("Sisters_Corridor_02/Mothers");
    ASSERT_TRUE(StepUntil([] { return CurrentRoom() == "Mothers_Hall"; }, 20));
    Settle();
}

// Once the plan is down, the hint points at the call board; once the board is won, at the press it let go.
TEST_F(ShippedGame, TheHintLeadsFromThePlanToTheCallBoardAndOnToThePress) {
    Enter("Sisters_Livingroom");
    // The night book read as well: the chest's keypad lies two steps away, further than the common room.
    for (const auto& [scene, action] : {std::pair{"Sisters_Livingroom", "NightBook"},
                                        {"Sisters_Livingroom", "Cord"},
                                        {"Sisters_Corridor_02", "Map"}}) {
        Adv::advActionsManager::GetInstance()->GetAction(scene, action)->SetExecuted(true);
    }
    StartRoom("Sisters_Corridor_02");
    const auto hinted = [] {
        std::string target;
        const Callback<Ref<SceneObject>, Ref<SceneObject>, bool> heard(
            [&target](Ref<SceneObject> at, Ref<SceneObject>, bool) { target = at ? at->Name() : "(none)"; });
        Adv::advHintController::OnHint.Add(heard);
        Adv::advMap::Instance()->Hint();
        Adv::advHintController::OnHint.Remove(heard);
        return target;
    };
    EXPECT_EQ(hinted(), "BellBoard");
    Adv::advActionsManager::GetInstance()->GetAction("Sisters_BellBoard", "Win")->SetExecuted(true);
    Adv::advMap::Instance()->UpdateLocations();
    EXPECT_EQ(hinted(), "Press");
}

// In the press the hint points at the chest's keypad until the chest is open, then at the linen it gives up.
TEST_F(ShippedGame, InThePressTheHintPointsAtTheChestThenAtTheLinen) {
    Enter("Sisters_Livingroom");
    for (const auto& [scene, action] :
         {std::pair{"Sisters_Livingroom", "Cord"}, {"Sisters_Corridor_02", "Map"}, {"Sisters_BellBoard", "Win"}}) {
        Adv::advActionsManager::GetInstance()->GetAction(scene, action)->SetExecuted(true);
    }
    StartRoom("Sisters_Corridor_02");
    At("Sisters_Locker_Zoom");
    const auto hinted = [] {
        std::string target;
        const Callback<Ref<SceneObject>, Ref<SceneObject>, bool> heard(
            [&target](Ref<SceneObject> at, Ref<SceneObject>, bool) { target = at ? at->Name() : "(none)"; });
        Adv::advHintController::OnHint.Add(heard);
        Adv::advMap::Instance()->Hint();
        Adv::advHintController::OnHint.Remove(heard);
        return target;
    };
    EXPECT_EQ(hinted(), "Chest");
    Adv::advActionsManager::GetInstance()->GetAction("Sisters_LinenChest", "Win")->SetExecuted(true);
    Adv::advMap::Instance()->UpdateLocations();
    EXPECT_EQ(hinted(), "Linen");
}

TEST_F(ShippedGame, SistersChapterPlaysThrough) {
    Enter("Sisters_Livingroom");
    EXPECT_FALSE(MapButtonShows()) << "no map before the plan of the house is found";
    WalkSisters();
    EXPECT_EQ(CurrentRoom(), "Mothers_Hall");
    EXPECT_TRUE(VX::Profile::LoadGlobalVar<bool>("MapFounded", false)) << "the plan of the house finds the map";
    EXPECT_TRUE(Executed("Sisters_BellBoard", "Win")) << "the call board lets go of the press";
    EXPECT_TRUE(Executed("Sisters_LinenChest", "Win")) << "the chest's number lets the linen be lifted";
    EXPECT_FALSE(Holds("Sisters_Scissors"));
    EXPECT_FALSE(Holds("Sisters_Key")) << "the chapter uses up what it gives";
}
