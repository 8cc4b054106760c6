#include "play/shipped/ShippedGame.h"

#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionsManager.h"
#include "AdvEngine/AdventureEngine/Hint/advHintController.h"
#include "AdvEngine/AdventureEngine/Interface/advMapButton.h"
#include "AdvEngine/AdventureEngine/Map/advMap.h"
#include "AdvEngine/Minigames/Sokoban/SokobanCell.h"
#include "AdvEngine/Minigames/Sokoban/SokobanController.h"
#include "AdvEngine/Minigames/Sokoban/SokobanItem.h"
#include "AdvEngine/Minigames/Switches/Switch.h"
#include "AdvEngine/Minigames/Switches/SwitchController.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"

#include <algorithm>
#include <array>
#include <deque>
#include <map>
#include <unordered_map>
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

/// The box room's board as plain numbers: each cell's neighbours by direction (-1 for a wall), where the figure and
/// the crates stand, and the chalked squares.
struct BoxRoom {
    std::vector<Ref<Minigames::SokobanCell>> cells;
    std::vector<std::array<int, 4>> next;
    int figure = -1;
    std::vector<int> crates;
    std::vector<int> targets;
};

BoxRoom Read(const Minigames::SokobanController& board) {
    BoxRoom room;
    room.cells = board.Cells;
    const auto index = [&](const Ref<Minigames::SokobanCell>& cell) {
        const auto found = std::ranges::find(room.cells, cell);
        return cell && found != room.cells.end() ? static_cast<int>(found - room.cells.begin()) : -1;
    };
    for (const Ref<Minigames::SokobanCell>& cell : room.cells) {
        room.next.push_back(
            {index(cell->CellLeft), index(cell->CellRight), index(cell->CellTop), index(cell->CellDown)});
    }
    for (const Ref<Minigames::SokobanItem>& item : board.Items) {
        if (item == board.Player.Get()) {
            room.figure = index(item->CurrentCell());
        } else {
            room.crates.push_back(index(item->CurrentCell()));
        }
    }
    std::ranges::sort(room.crates);
    for (const Ref<Minigames::SokobanCell>& cell : board.TargetCells) room.targets.push_back(index(cell));
    std::ranges::sort(room.targets);
    return room;
}

/// The taps that solve the box room from where it stands: the shortest walk over the figure's and the crates' cells,
/// each run of one direction a tap on the cell where the figure ends, or the crate it pushed last. None when no walk
/// solves it.
std::vector<Ref<Minigames::SokobanCell>> SolveBoxRoom(const Minigames::SokobanController& board) {
    const BoxRoom room = Read(board);
    using State = std::vector<int>; // the figure's cell, then the crates' in order
    const auto key = [](const State& state) { return std::string(state.begin(), state.end()); };
    State start{room.figure};
    start.insert(start.end(), room.crates.begin(), room.crates.end());
    std::unordered_map<std::string, std::pair<State, int>> came{{key(start), {{}, -1}}};
    std::deque<State> open{start};
    State solved;
    while (!open.empty() && solved.empty()) {
        const State state = open.front();
        open.pop_front();
        if (std::vector(state.begin() + 1, state.end()) == room.targets) {
            solved = state;
            break;
        }
        for (int direction = 0; direction < 4; ++direction) {
            const int step = room.next[state[0]][direction];
            if (step < 0) continue;
            State after = state;
            after[0] = step;
            const auto crate = std::find(after.begin() + 1, after.end(), step);
            if (crate != after.end()) {
                const int behind = room.next[step][direction];
                if (behind < 0 || std::find(after.begin() + 1, after.end(), behind) != after.end()) continue;
                *crate = behind;
                std::sort(after.begin() + 1, after.end());
            }
            if (!came.emplace(key(after), std::pair{state, direction}).second) continue;
            open.push_back(after);
        }
    }
    if (solved.empty()) return {};
    std::vector<std::pair<State, int>> steps; // each state reached and the direction that reached it
    for (State at = solved; came.at(key(at)).second >= 0; at = came.at(key(at)).first) {
        steps.emplace_back(at, came.at(key(at)).second);
    }
    std::ranges::reverse(steps);
    std::vector<Ref<Minigames::SokobanCell>> taps;
    for (size_t i = 0; i < steps.size(); ++i) {
        const bool runEnds = i + 1 == steps.size() || steps[i + 1].second != steps[i].second;
        if (!runEnds) continue;
        const State& before = i == 0 ? start : steps[i - 1].first;
        const bool pushed = std::vector(before.begin() + 1, before.end()) !=
                            std::vector(steps[i].first.begin() + 1, steps[i].first.end());
        const int figure = steps[i].first[0];
        taps.push_back(room.cells[pushed ? room.next[figure][steps[i].second] : figure]);
    }
    return taps;
}

Ref<Minigames::SokobanController> BoxRoomInPlay() {
    for (const Ref<Minigames::SokobanController>& board : FindComponents<Minigames::SokobanController>()) {
        if (board->IsActive()) return board;
    }
    return nullptr;
}

} // namespace

void ShippedGame::SortTheBoxRoom() {
    for (int taps = 0; taps < 60 && !Executed("Sisters_BoxRoom", "Win"); ++taps) {
        At("Sisters_BoxRoom");
        const Ref<Minigames::SokobanController> board = BoxRoomInPlay();
        ASSERT_TRUE(board) << "no box room in play";
        const std::vector<Ref<Minigames::SokobanCell>> plan = SolveBoxRoom(*board);
        ASSERT_FALSE(plan.empty()) << "the box room cannot be solved from where it stands";
        Tap(&plan.front()->Owner());
        // The figure walks without holding the game: wait for the walk to end.
        StepUntil([&] { return !board || (!board->isMoving && !board->MoveCoroutine.IsRunning()); }, 20);
        Settle();
    }
    ASSERT_TRUE(StepUntil([] { return CurrentRoom() == "Sisters_Corridor_02"; }, 20)) << "the box room was not cleared";
    Settle();
}

// The sisters' house: the scissors from the sewing table cut the cord on the corridor door; in the corridor the box
// room's crates are pushed onto their squares and the plan of the house behind them is taken, the call board's flags
// are set to their doors, which lets go of the press, the key lies under the linen of the press, and it opens the
// Mothers' door.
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

    SortTheBoxRoom();
    TapAt("Sisters_Corridor_02", "Map");
    ASSERT_TRUE(MapButtonShows()) << "the map button shows as soon as the plan is taken";
    for (int taps = 0; taps < 40 && !Executed("Sisters_BellBoard", "Win"); ++taps) {
        At("Sisters_BellBoard");
        const Ref<Minigames::Switch> flag = NextFlag();
        ASSERT_TRUE(flag) << "the call board has no flag left to turn, and is not won";
        // The board answers a frame after the tap: relaunch once it has, and not during its win.
        const bool relaunching = std::exchange(relaunchAfterEachAction, false);
        Tap(&flag->Owner());
        Settle();
        relaunchAfterEachAction = relaunching;
        if (relaunching && !Executed("Sisters_BellBoard", "Win")) RelaunchAndContinue();
    }
    ASSERT_TRUE(StepUntil([] { return CurrentRoom() == "Sisters_Corridor_02"; }, 20)) << "the call board was not won";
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
    for (const auto& [scene, action] : {std::pair{"Sisters_Livingroom", "Cord"}, {"Sisters_Corridor_02", "Map"}}) {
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

TEST_F(ShippedGame, SistersChapterPlaysThrough) {
    Enter("Sisters_Livingroom");
    EXPECT_FALSE(MapButtonShows()) << "no map before the plan of the house is found";
    WalkSisters();
    EXPECT_EQ(CurrentRoom(), "Mothers_Hall");
    EXPECT_TRUE(VX::Profile::LoadGlobalVar<bool>("MapFounded", false)) << "the plan of the house finds the map";
    EXPECT_TRUE(Executed("Sisters_BellBoard", "Win")) << "the call board lets go of the press";
    EXPECT_FALSE(Holds("Sisters_Scissors"));
    EXPECT_FALSE(Holds("Sisters_Key")) << "the chapter uses up what it gives";
}

// The plan of the house lies behind the box room's crates: with the rest of the corridor done, the hint sends the
// player to the box room rather than on through the Mothers' door; once its crates are on their squares, to the plan
// brought out into the doorway.
TEST_F(ShippedGame, TheHintLeadsToTheBoxRoomAndThenToThePlan) {
    Enter("Sisters_Livingroom");
    for (const auto& [scene, action] : {std::pair{"Sisters_Livingroom", "Cord"},
                                        {"Sisters_BellBoard", "Win"},
                                        {"Sisters_Locker_Zoom", "Linen"},
                                        {"Sisters_Locker_Zoom", "Key"},
                                        {"Sisters_Corridor_02", "Lock"}}) {
        Adv::advActionsManager::GetInstance()->GetAction(scene, action)->SetExecuted(true);
    }
    StartRoom("Sisters_Corridor_02");
    std::vector<std::string> targets;
    const Callback<Ref<SceneObject>, Ref<SceneObject>, bool> heard(
        [&targets](Ref<SceneObject> target, Ref<SceneObject>, bool) { targets.push_back(target->Name()); });
    Adv::advHintController::OnHint.Add(heard);
    ASSERT_TRUE(Adv::advMap::Instance()->Hint());
    EXPECT_EQ(targets, std::vector<std::string>{"BoxRoom"});
    EXPECT_FALSE(Find("Sisters_Corridor_02/Map/Plan")->IsActiveInHierarchy()) << "the plan is still in the box room";
    Settle();

    SortTheBoxRoom();
    EXPECT_TRUE(Find("Sisters_Corridor_02/Map/Plan")->IsActiveInHierarchy()) << "the plan leans in the doorway";
    EXPECT_FALSE(Find("Sisters_Corridor_02/BoxRoom/Crates")->IsActiveInHierarchy());
    targets.clear();
    ASSERT_TRUE(Adv::advMap::Instance()->Hint());
    EXPECT_EQ(targets, std::vector<std::string>{"Map"});
    Adv::advHintController::OnHint.Remove(heard);
}
