#include "play/shipped/ShippedGame.h"

#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionsManager.h"
#include "AdvEngine/AdventureEngine/Hint/HintButton.h"
#include "AdvEngine/AdventureEngine/Hint/advHintController.h"
#include "AdvEngine/AdventureEngine/Interface/advMapButton.h"
#include "AdvEngine/AdventureEngine/Map/advMap.h"
#include "AdvEngine/Minigames/Base/MinigameObserver.h"
#include "AdvEngine/Minigames/GravityLabyrinth/GravityLabyrinthController.h"
#include "AdvEngine/Minigames/PipePuzzle/PipePuzzleItem.h"
#include "AdvEngine/Minigames/Swap/mgSwapItem.h"
#include "AdvEngine/Minigames/Switches/Switch.h"
#include "AdvEngine/Minigames/Switches/SwitchController.h"
#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/Input/ClickableObject.h"
#include "AdvEngine/VXEngine/Input/ClickableObjectEventsContayner.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "_AddressableAssets/Part2/Sisters/LinenChestKeypad.h"

#include <algorithm>
#include <cmath>
#include <map>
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

/// A spool of the board in play that stands on another's peg.
Ref<Minigames::mgSwapItem> NextStraySpool() {
    for (const Ref<Minigames::mgSwapItem>& spool : FindComponents<Minigames::mgSwapItem>()) {
        if (spool->Owner().IsActiveInHierarchy() && spool->TargetPlace && !spool->IsCompleted()) return spool;
    }
    return nullptr;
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

/// The knobs that solve each board of the marble box, from its start, in turn.
const std::map<std::string, std::vector<const char*>> kMarbleBoxTurns{
    {"Casual", {"Right", "Right", "Left", "Left", "Left", "Left"}},
    {"Marbles", {"Right", "Left", "Left", "Left", "Right", "Left", "Left", "Left", "Right"}},
    {"Expert",
     {"Left", "Left", "Right", "Left", "Left", "Left", "Right", "Left", "Right", "Left", "Left", "Left", "Left"}}};

/// The name of the marble box's board in play; empty when none plays.
std::string MarbleBoxInPlay() {
    for (const Ref<Minigames::GravityLabyrinthController>& board :
         FindComponents<Minigames::GravityLabyrinthController>()) {
        if (board->IsActive()) return board->Owner().Name();
    }
    return {};
}

/// The keypad of the linen chest in play.
Ref<QV1::LinenChestKeypad> ChestKeypad() {
    for (const Ref<QV1::LinenChestKeypad>& keypad : FindComponents<QV1::LinenChestKeypad>()) {
        if (keypad->IsActive()) return keypad;
    }
    return nullptr;
}

} // namespace

// Each stray spool is dragged onto its own peg, as a hand drags it, until the drawer is let go and the player is
// back in the common room.
void ShippedGame::SolveSpools() {
    for (int moves = 0; moves < 16 && !Executed("Sisters_Spools", "Win"); ++moves) {
        At("Sisters_Spools");
        const Ref<Minigames::mgSwapItem> stray = NextStraySpool();
        if (!stray) break;
        Drag(ScreenOf(&stray->Owner()), ScreenOf(&stray->TargetPlace->Owner()), 12);
        // The two spools glide to their pegs before the next is taken.
        StepSeconds(0.7);
        Settle();
        if (relaunchAfterEachAction) RelaunchAndContinue();
    }
    ASSERT_TRUE(StepUntil([] { return CurrentRoom() == "Sisters_Livingroom"; }, 20)) << "the spools were not set home";
    Settle();
}

// The marble box is turned from its start, a knob a turn, each once the marbles have come to rest, until it lets go of
// the cord and the player is back in the common room. A turn is kept once a marble has rolled and come to rest, so a
// relaunch waits for that.
void ShippedGame::TurnTheMarbleBox() {
    At("Sisters_MarbleBox");
    const std::string board = MarbleBoxInPlay();
    ASSERT_TRUE(kMarbleBoxTurns.contains(board)) << "the marble box does not play";
    const std::vector<const char*>& turns = kMarbleBoxTurns.at(board);
    const bool relaunching = std::exchange(relaunchAfterEachAction, false);
    for (size_t turn = 0; turn < turns.size(); ++turn) {
        At("Sisters_MarbleBox");
        Tap("Sisters_MarbleBox/" + board + "/" + turns[turn]);
        StepSeconds(1.6);
        Settle();
        if (relaunching && turn + 1 < turns.size()) RelaunchAndContinue();
    }
    relaunchAfterEachAction = relaunching;
    ASSERT_TRUE(Executed("Sisters_MarbleBox", "Win")) << "the marbles are not in their cups";
    ASSERT_TRUE(StepUntil([] { return CurrentRoom() == "Sisters_Livingroom"; }, 20));
    Settle();
}

// The sisters' house: on the sewing table every spool of the sewing box is set on its own peg, which lets the
// drawer go; the marble box by the door, its marbles rolled into their cups, lets go of the cord's end, and the
// scissors cut the cord on the corridor door. In the corridor the plan of the house is taken down,
// the call board's flags are set to their doors, which lets go of the press; in the press the linen chest opens to
// the number of the sheet it keeps, 1032, between the stacks that end at 1031 and begin at 1033; the key lies under
// that sheet, and it opens the Mothers' door; the valve board beside it leads the burst main's water to the drain,
// and the passage can be walked.
void ShippedGame::WalkSisters() {
    TapAt("Sisters_Livingroom", "NightBook");
    SolveSpools();
    TapAt("Sisters_Living_Room_Zoom", "Window/Scissors");
    ASSERT_TRUE(Holds("Sisters_Scissors"));
    TurnTheMarbleBox();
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
    At("Sisters_Living_Room_Zoom");
    EXPECT_FALSE(Find("Sisters_Living_Room_Zoom/Window/Scissors/Picture")->IsActiveSelf())
        << "the scissors lie in the drawer, shut until the spools are home";
    WalkSisters();
    EXPECT_EQ(CurrentRoom(), "Mothers_Hall");
    EXPECT_TRUE(VX::Profile::LoadGlobalVar<bool>("MapFounded", false)) << "the plan of the house finds the map";
    EXPECT_TRUE(Executed("Sisters_BellBoard", "Win")) << "the call board lets go of the press";
    EXPECT_TRUE(Executed("Sisters_LinenChest", "Win")) << "the chest's number lets the linen be lifted";
    EXPECT_FALSE(Holds("Sisters_Scissors"));
    EXPECT_FALSE(Holds("Sisters_Key")) << "the chapter uses up what it gives";
    EXPECT_TRUE(Executed("Sisters_Spools", "Win"));
    EXPECT_TRUE(Executed("Sisters_MarbleBox", "Win")) << "the marble box lets go of the cord";
}

// The hint, asked at the sewing table while its drawer is shut, points at the sewing box; once the spools are home it
// points at the scissors in the open drawer.
TEST_F(ShippedGame, AtTheSewingTableTheHintPointsAtTheSewingBoxThenAtTheScissors) {
    Enter("Sisters_Livingroom");
    TapAt("Sisters_Livingroom", "NightBook");
    Ref<SceneObject> hinted;
    const Callback<Ref<SceneObject>, Ref<SceneObject>, bool> heard(
        [&](Ref<SceneObject> target, Ref<SceneObject>, bool) { hinted = target; });
    Adv::advHintController::OnHint.Add(heard);
    const auto askAt = [&](std::string_view place) {
        At(place);
        const Ref<Adv::HintButton> hint = FindComponents<Adv::HintButton>().front();
        EXPECT_TRUE(StepUntil([&] { return hint->CurrentState == Adv::BtnCharge::ButtonChargeStates::Enable; }, 200));
        hinted = nullptr;
        Tap(&hint->Owner());
        Settle();
        return hinted ? hinted->Name() : std::string("nothing");
    };
    EXPECT_EQ(askAt("Sisters_Living_Room_Zoom"), "SewingBox");
    SolveSpools();
    EXPECT_EQ(askAt("Sisters_Living_Room_Zoom"), "Scissors");
}

// With the scissors in hand, the hint points at the marble box that holds the cord's end; once it is open, at the cord.
TEST_F(ShippedGame, WithTheScissorsTheHintPointsAtTheMarbleBoxThenAtTheCord) {
    Enter("Sisters_Livingroom");
    TapAt("Sisters_Livingroom", "NightBook");
    SolveSpools();
    TapAt("Sisters_Living_Room_Zoom", "Window/Scissors");
    Ref<SceneObject> hinted;
    const Callback<Ref<SceneObject>, Ref<SceneObject>, bool> heard(
        [&](Ref<SceneObject> target, Ref<SceneObject>, bool) { hinted = target; });
    Adv::advHintController::OnHint.Add(heard);
    const auto ask = [&] {
        At("Sisters_Livingroom");
        const Ref<Adv::HintButton> hint = FindComponents<Adv::HintButton>().front();
        EXPECT_TRUE(StepUntil([&] { return hint->CurrentState == Adv::BtnCharge::ButtonChargeStates::Enable; }, 200));
        hinted = nullptr;
        Tap(&hint->Owner());
        Settle();
        return hinted ? hinted->Name() : std::string("nothing");
    };
    EXPECT_EQ(ask(), "MarbleBox");
    TurnTheMarbleBox();
    EXPECT_EQ(ask(), "Cord");
    Adv::advHintController::OnHint.Remove(heard);
}

/// The marble box at each of the difficulties that the chapter's walk does not play.
class MarbleBoxBoards : public ShippedGame, public testing::WithParamInterface<int32_t> {};

// At the other difficulties the box starts at rest, and the turns of its own board solve it.
TEST_P(MarbleBoxBoards, AreSolvedByTheirTurns) {
    Enter("Sisters_Livingroom");
    At("Sisters_MarbleBox");
    const std::vector<Ref<Minigames::MinigameObserver>>& observers = Minigames::MinigameObserver::GetObserversList();
    ASSERT_EQ(observers.size(), 1u);
    observers.front()->ChangeDifficulty(GetParam());
    Settle();
    EXPECT_EQ(MarbleBoxInPlay(), GetParam() == 0 ? "Casual" : "Expert");
    EXPECT_FALSE(VX::GameManager::Instance()->IsGameplayLocked()) << "nothing rolls before a turn";
    TurnTheMarbleBox();
}

INSTANTIATE_TEST_SUITE_P(Difficulties, MarbleBoxBoards, testing::Values(0, 2),
                         [](const testing::TestParamInfo<int32_t>& info) {
                             return info.param == 0 ? std::string("Casual") : std::string("Expert");
                         });

// Behind the unlocked door the passage runs with water: asked then, the hint shows the valve board, not the door.
TEST_F(ShippedGame, TheHintShowsTheValveBoardOnceTheDoorIsUnlocked) {
    Enter("Sisters_Livingroom");
    // The steps before the door are played by the walk; their flags are enough here.
    for (const auto& [scene, action] :
         std::vector<std::pair<const char*, const char*>>{{"Sisters_Livingroom", "NightBook"},
                                                          {"Sisters_Spools", "Win"},
                                                          {"Sisters_Livingroom", "Cord"},
                                                          {"Sisters_Corridor_02", "Map"},
                                                          {"Sisters_BellBoard", "Win"},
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
