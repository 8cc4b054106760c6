#include "play/shipped/ShippedGame.h"

#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionMB.h"
#include "AdvEngine/AdventureEngine/Actions/advActionsManager.h"
#include "AdvEngine/AdventureEngine/HO/advHOController.h"
#include "AdvEngine/AdventureEngine/HO/advHOItem.h"
#include "AdvEngine/AdventureEngine/Hint/HintButton.h"
#include "AdvEngine/AdventureEngine/Hint/advHintController.h"
#include "AdvEngine/AdventureEngine/Interface/advMapButton.h"
#include "AdvEngine/AdventureEngine/Map/advMap.h"
#include "AdvEngine/Minigames/Base/MinigameObserver.h"
#include "AdvEngine/Minigames/Colouring/ColouringRules.h"
#include "AdvEngine/Minigames/Colouring/MothersPaintingMinigameController.h"
#include "AdvEngine/Minigames/Colouring/PaintingBrush.h"
#include "AdvEngine/Minigames/Colouring/PaintingJar.h"
#include "AdvEngine/Minigames/Colouring/PaintingPart.h"
#include "AdvEngine/Minigames/GravityLabyrinth/GravityLabyrinthController.h"
#include "AdvEngine/Minigames/PipePuzzle/PipePuzzleItem.h"
#include "AdvEngine/Minigames/Puzzle/PuzzleConnectPiece.h"
#include "AdvEngine/Minigames/Puzzle/PuzzlePiece.h"
#include "AdvEngine/Minigames/Puzzle/Switch.h"
#include "AdvEngine/Minigames/Puzzle/SwitchController.h"
#include "AdvEngine/Minigames/RotateAndSwap/mgRotateArrowsController.h"
#include "AdvEngine/Minigames/RotateAndSwap/mgRotateButtons.h"
#include "AdvEngine/Minigames/Rotation/mgRotationItem.h"
#include "AdvEngine/Minigames/Sokoban/SokobanCell.h"
#include "AdvEngine/Minigames/Sokoban/SokobanController.h"
#include "AdvEngine/Minigames/Sokoban/SokobanItem.h"
#include "AdvEngine/Minigames/Swap/mgSwapItem.h"
#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/Input/CameraUtilities.h"
#include "AdvEngine/VXEngine/Input/ClickableObject.h"
#include "AdvEngine/VXEngine/Input/ClickableObjectEventsContayner.h"
#include "AdvEngine/VXEngine/Input/DragableObject.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "Engine/Graphics/Camera.h"
#include "_AddressableAssets/Part2/Sisters/LinenChestKeypad.h"
#include "_AddressableAssets/Part3/Mothers/HrestikNolikRules.h"
#include "_AddressableAssets/Part3/Mothers/mgHrestikNolikController.h"

#include <algorithm>
#include <array>
#include <cmath>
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

/// The night book's page in play; none when none plays.
Ref<Minigames::MothersPaintingMinigameController> NightBookInPlay() {
    for (const Ref<Minigames::MothersPaintingMinigameController>& page :
         FindComponents<Minigames::MothersPaintingMinigameController>()) {
        if (page->IsActive()) return page;
    }
    return nullptr;
}

/// The first field of the page that is not its own colour yet, and the jar of the page that holds that colour.
std::pair<Ref<Minigames::PaintingPart>, Ref<Minigames::PaintingJar>>
NextStroke(const Minigames::MothersPaintingMinigameController& page) {
    for (const Ref<Minigames::PaintingPart>& field : page.MyParts) {
        if (!field || field->IsColorCorrect()) continue;
        for (const Ref<Minigames::PaintingJar>& jar : page.Owner().GetComponentsInChildren<Minigames::PaintingJar>()) {
            if (Minigames::ColouringRules::SameColour(jar->MyColor, field->MyCorrectColor)) return {field, jar};
        }
        return {field, nullptr};
    }
    return {};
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

/// The shards of the finger plate in play, the first of them first.
std::vector<Ref<Minigames::PuzzleConnectPiece>> PlateShards() {
    std::vector<Ref<Minigames::PuzzleConnectPiece>> shards;
    for (const Ref<Minigames::PuzzleConnectPiece>& shard : FindComponents<Minigames::PuzzleConnectPiece>()) {
        if (shard->Owner().IsActiveInHierarchy()) shards.push_back(shard);
    }
    return shards;
}

} // namespace

// The first shard is laid about where the whole plate has it, in the middle of the blanket and clear of the shards
// still loose; then each shard beside one already joined to it is laid where it lies beside the first in the whole
// plate, until one group holds them all and the player is back in the corridor.
/// The print in play, by the minigame's difficulty.
Ref<mgRotateArrowsController> PrintInPlay() {
    const std::vector<Ref<Minigames::MinigameObserver>>& observers = Minigames::MinigameObserver::GetObserversList();
    if (observers.empty() || observers.front()->GamesList().empty()) return nullptr;
    return observers.front()->GamesList().front().As<mgRotateArrowsController>();
}

namespace SlateRules = QV1::HrestikNolikRules;

namespace {

bool CrossesForceALine(const SlateRules::Board& board, bool slateOpens, bool easy);

/// Whatever the slate answers to the board the crosses have just made, they can still force a line.
bool EveryAnswerLoses(const SlateRules::Board& board, bool slateOpens, bool easy) {
    std::vector<std::optional<SlateRules::Cell>> answers;
    if (slateOpens && SlateRules::CountFigures(board) == 2) {
        // The slate's corner is drawn at random: any one of them.
        for (const SlateRules::Cell corner : {SlateRules::Cell{0, 0}, {0, 2}, {2, 0}, {2, 2}}) {
            if (board.IsFree(corner.i, corner.j)) answers.push_back(corner);
        }
    } else {
        answers.push_back(slateOpens ? SlateRules::MoveOpeningSide(board, 2, 1, easy, [](int32_t) { return 0; })
                                     : SlateRules::MoveAnsweringSide(board, 2, 1));
    }
    for (const std::optional<SlateRules::Cell>& answer : answers) {
        SlateRules::Board next = board;
        if (answer) next.cells[answer->i + answer->j * 3] = 2;
        if (SlateRules::HasCompleteLine(next) || SlateRules::CountFigures(next) == 9) return false;
        if (!CrossesForceALine(next, slateOpens, easy)) return false;
    }
    return true;
}

/// The square where a cross makes a line at once or forces one, if there is one.
std::optional<int> ForcingSquare(const SlateRules::Board& board, bool slateOpens, bool easy) {
    for (int square = 0; square < 9; ++square) {
        if (board.cells[square] != 0) continue;
        SlateRules::Board next = board;
        next.cells[square] = 1;
        if (SlateRules::HasCompleteLine(next)) return square;
        if (SlateRules::CountFigures(next) < 9 && EveryAnswerLoses(next, slateOpens, easy)) return square;
    }
    return std::nullopt;
}

bool CrossesForceALine(const SlateRules::Board& board, bool slateOpens, bool easy) {
    return ForcingSquare(board, slateOpens, easy).has_value();
}

} // namespace

void ShippedGame::PlayTheSlate() {
    // Nothing of a game is kept, so it is played through in one go, without a relaunch between crosses.
    const bool relaunching = std::exchange(relaunchAfterEachAction, false);
    for (int crosses = 0; crosses < 40 && !Executed("Sisters_Slate", "Win"); ++crosses) {
        At("Sisters_Slate");
        const std::vector<Ref<Minigames::MinigameObserver>>& observers =
            Minigames::MinigameObserver::GetObserversList();
        ASSERT_FALSE(observers.empty() || observers.front()->GamesList().empty());
        const Ref<QV1::mgHrestikNolikController> slate =
            observers.front()->GamesList().front().As<QV1::mgHrestikNolikController>();
        ASSERT_TRUE(slate) << "no slate plays";
        // The slate thinks a second before its nought, and wipes a finished game a second later.
        ASSERT_TRUE(StepUntil([&] { return slate->current_turn == QV1::MinigameTurn::User; }, 5));
        const SlateRules::Board board = slate->GetBoard();
        const std::optional<int> forcing = ForcingSquare(board, slate->computer_first_turn, slate->EasyMode);
        const auto free = std::ranges::find(board.cells, 0);
        ASSERT_NE(free, board.cells.end());
        const int square = forcing ? *forcing : static_cast<int>(free - board.cells.begin());
        Tap(slate->zones[square]);
        Settle();
    }
    relaunchAfterEachAction = relaunching;
    ASSERT_TRUE(StepUntil([] { return CurrentRoom() == "Sisters_Corridor_02"; }, 20)) << "the slate was not won";
    Settle();
}

void ShippedGame::LayTheFoundressPrint() {
    for (int moves = 0; moves < 120 && !Executed("Sisters_FounderPrint", "Win"); ++moves) {
        At("Sisters_FounderPrint");
        const Ref<mgRotateArrowsController> print = PrintInPlay();
        ASSERT_TRUE(print) << "no print plays";
        // The first piece that is not yet laid and upright: carried to its square, else chosen and turned.
        Ref<Minigames::PuzzlePiece> next;
        for (const Ref<Minigames::MovingObject>& entry : print->MovingObjects) {
            const Ref<Minigames::PuzzlePiece> piece = entry.As<Minigames::PuzzlePiece>();
            const Ref<Minigames::mgRotationItem> turn =
                piece ? piece->Owner().GetComponent<Minigames::mgRotationItem>() : nullptr;
            if (piece && !(piece->isPlaced && turn && turn->IsCompleted())) {
                next = piece;
                break;
            }
        }
        if (!next) break;
        if (!next->isPlaced) {
            Drag(ScreenOf(&next->Owner()), PlaceOf(next), 12);
        } else {
            // The choice of a piece is not kept: a relaunch comes after its turn, which is.
            const bool relaunching = std::exchange(relaunchAfterEachAction, false);
            if (print->mSelectedItem != Ref<SceneObject>(&next->Owner())) {
                Tap(&next->Owner());
                Settle();
            }
            // A quarter clockwise from a quarter past, else counter-clockwise.
            const bool quarter = std::lround(next->Owner().LocalAngle()) % 360 == 90;
            Tap(quarter ? print->arrowsButtons->left : print->arrowsButtons->right);
            StepSeconds(0.3);
            relaunchAfterEachAction = relaunching;
        }
        Settle();
        if (relaunchAfterEachAction) RelaunchAndContinue();
    }
    ASSERT_TRUE(StepUntil([] { return CurrentRoom() == "Sisters_Corridor_02"; }, 20)) << "the print was not laid whole";
    Settle();
    ASSERT_TRUE(Executed("Sisters_FounderPrint", "Win"));
}

void ShippedGame::SolveFingerPlate() {
    for (int moves = 0; moves < 16 && !Executed("Sisters_FingerPlate", "Win"); ++moves) {
        At("Sisters_FingerPlate");
        const std::vector<Ref<Minigames::PuzzleConnectPiece>> shards = PlateShards();
        ASSERT_GE(shards.size(), 2u) << "the finger plate does not play";
        const Ref<Minigames::PuzzleConnectPiece> first = shards.front();
        const Vec3 home = first->Owner().Parent()->TransformPoint(first->MyStartPos());
        Ref<Minigames::PuzzleConnectPiece> moved = first;
        if (first->GroupOfPieces() || glm::distance(first->Owner().Position2D(), Vec2(home)) < 40) {
            const auto joined = [&](const Ref<Minigames::PuzzleConnectPiece>& shard) {
                return shard == first || shard->IsConnectedWith(*first);
            };
            const auto next = std::ranges::find_if(shards, [&](const Ref<Minigames::PuzzleConnectPiece>& shard) {
                return !joined(shard) && std::ranges::any_of(shard->AdjacentPieces,
                                                             [&](const auto& other) { return other && joined(other); });
            });
            if (next == shards.end()) break;
            moved = *next;
        }
        const Vec3 to = first->Owner().Position() + (moved->MyStartPos() - first->MyStartPos()) +
                        (moved == first ? home - first->Owner().Position() : Vec3(0));
        const Ref<Camera> camera = VX::CameraUtilities::FindObjectCamera(&first->Owner());
        ASSERT_TRUE(camera);
        Drag(ScreenOf(&moved->Owner()), Vec2(camera->WorldToScreen(to)), 12);
        Settle();
        if (relaunchAfterEachAction) RelaunchAndContinue();
    }
    ASSERT_TRUE(StepUntil([] { return CurrentRoom() == "Sisters_Corridor_02"; }, 20))
        << "the finger plate is not whole";
    Settle();
}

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

// The night book's miniature is painted back field by field: the brush taken up, dipped in the jar of the field's
// letter and laid on the field. A finger leaves the brush where it laid it, so it is taken up again at each stop;
// the mouse and the pad keep it in hand. Each stroke is kept, so a relaunch goes on from the next field.
void ShippedGame::PaintTheNightBook() {
    const auto carryTo = [&](const Ref<Minigames::MothersPaintingMinigameController>& page, Ref<SceneObject> stop) {
        const Ref<Minigames::PaintingBrush> brush = page->MyBrush;
        ASSERT_TRUE(brush && brush->MyDragable) << "the page has no brush";
        if (!brush->MyDragable->DragStarted) Tap(&brush->Owner());
        Tap(stop);
        Settle();
    };
    // A stroke is a take, a dip and a lay: a relaunch comes only between strokes, once the colour is kept.
    const bool relaunching = std::exchange(relaunchAfterEachAction, false);
    for (int strokes = 0; strokes < 12 && !Executed("Sisters_NightBook", "Win"); ++strokes) {
        At("Sisters_NightBook");
        const Ref<Minigames::MothersPaintingMinigameController> page = NightBookInPlay();
        ASSERT_TRUE(page) << "the night book's page does not play";
        const auto [field, jar] = NextStroke(*page);
        if (!field) break;
        ASSERT_TRUE(jar) << "no jar holds the colour of " << field->Owner().Name();
        carryTo(page, &jar->Owner());
        carryTo(page, &field->Owner());
        StepSeconds(1);
        if (relaunching && !Executed("Sisters_NightBook", "Win")) RelaunchAndContinue();
    }
    relaunchAfterEachAction = relaunching;
    ASSERT_TRUE(Executed("Sisters_NightBook", "Win")) << "the night book's picture is not whole";
    ASSERT_TRUE(StepUntil([] { return CurrentRoom() == "Sisters_Livingroom"; }, 20));
    Settle();
}

namespace {

/// A thing of the aquarium's list that shows and can be taken now.
Ref<Adv::advHOItem> NextInTheTank() {
    for (const Ref<Adv::advHOItem>& item : FindComponents<Adv::advHOItem>()) {
        if (item->Owner().IsActiveInHierarchy() && item->IsActiveInGame() && item->Label() && !item->IsLocked() &&
            !item->IsOffscreen())
            return item;
    }
    return nullptr;
}

} // namespace

void ShippedGame::SearchTheAquarium() {
    const auto zone = [](const char* name) { return Find(std::string("Sisters_AquariumHO/Aquarium/") + name); };
    // The first search's tutorial loses the arrow of a list's line when the game is relaunched in its middle (see
    // docs/story.md): the search is played without relaunches until that is mended.
    const bool relaunching = std::exchange(relaunchAfterEachAction, false);
    for (int moves = 0; moves < 30 && !Executed("Sisters_AquariumHO", "Done"); ++moves) {
        At("Sisters_AquariumHO");
        if (const Ref<Adv::advHOItem> item = NextInTheTank()) {
            Tap(&item->Owner());
        } else if (!Executed("Sisters_AquariumHO", "Pot")) {
            // The violet's line is red: its pot wants the watering can first.
            Drag(ScreenOf(Find("Sisters_AquariumHO/drag_HSA_wateringcan")), ScreenOf(zone("Pot")), 12);
        } else {
            Tap(zone("Lid"));
        }
        StepSeconds(1);
        Settle();
    }
    relaunchAfterEachAction = relaunching;
    ASSERT_TRUE(StepUntil([] { return CurrentRoom() == "Sisters_Livingroom"; }, 20)) << "the aquarium was not searched";
    Settle();
    ASSERT_TRUE(Holds("Sisters_ClockKey"));
}

void ShippedGame::SetTheClock() {
    UseAt("Sisters_ClockTopZoom", "Sisters_ClockKey", "Window/Glass");
    ASSERT_TRUE(Executed("Sisters_ClockTopZoom", "Glass"));
    // The hour hand takes the taps at the dial's middle, the minute hand those at its own tip.
    for (const char* hand : {"Window/HourArrow", "Window/MinuteArrow/Grip"}) {
        for (int taps = 0; taps < 12 && !Executed("Sisters_ClockTopZoom", "Strike"); ++taps) {
            At("Sisters_ClockTopZoom");
            const Ref<Minigames::mgRotationItem> item =
                Find(std::string("Sisters_ClockTopZoom/") + hand)->GetComponentInParents<Minigames::mgRotationItem>();
            if (item->IsCompleted()) break;
            Tap(std::string("Sisters_ClockTopZoom/") + hand);
            Settle();
            if (relaunchAfterEachAction) RelaunchAndContinue();
        }
    }
    ASSERT_TRUE(Executed("Sisters_ClockTopZoom", "Strike")) << "the clock was not set to nine";
}

// The sisters' house: the night book's miniature painted back, its entry is read; on the sewing table every spool of
// the sewing box is set on its own peg, which lets the drawer go; the marble box by the door, its marbles rolled into
// their cups, lets go of the cord's end, and the scissors cut the cord on the corridor door and the secretaire's
// flap; in the secretaire the corridor door's key is found. In the corridor the box
// room's crates are pushed onto their squares and the plan of the house behind them is taken, the shards of the
// Mothers' door's finger plate are pieced together, the call board's flags are set to their doors, which lets go of the
// press; in the press the linen chest opens to the number of the sheet it keeps, 1032, between the stacks that end at
// 1031 and begin at 1033; the key lies under that sheet, and it opens the Mothers' door; the valve board beside it
// leads the burst main's water to the drain, and the passage can be walked.
void ShippedGame::WalkSisters() {
    PaintTheNightBook();
    TapAt("Sisters_Livingroom", "NightBook");
    SolveSpools();
    TapAt("Sisters_Living_Room_Zoom", "Window/Scissors");
    ASSERT_TRUE(Holds("Sisters_Scissors"));
    TurnTheMarbleBox();
    // The corridor door's night bolt is drawn by the wall clock: its key lies in the dry aquarium.
    SearchTheAquarium();
    SetTheClock();
    UseAt("Sisters_Livingroom", "Sisters_Scissors", "Cord");
    ASSERT_TRUE(Executed("Sisters_Livingroom", "Cord"));
    OpenTheSecretaire();
    At("Sisters_Livingroom");
    Tap("Sisters_Livingroom/Door");
    ASSERT_TRUE(StepUntil([] { return CurrentRoom() == "Sisters_Corridor_02"; }, 20));
    Settle();

    SortTheBoxRoom();
    TapAt("Sisters_Corridor_02", "Map");
    ASSERT_TRUE(MapButtonShows()) << "the map button shows as soon as the plan is taken";
    // The door's finger plate lies in shards under it; whole, its painting shows how the old lock gives.
    SolveFingerPlate();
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
    SetTheTallyBlocks();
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
    // The foundress's print beside the door is the lifter of its latch: laid whole and upright, the door swings.
    LayTheFoundressPrint();
    // The bar of the Mothers' door runs through the girls' latch, knotted to their slate: a game is won on it.
    PlayTheSlate();
    At("Sisters_Corridor_02");
    Tap("Sisters_Corridor_02/Mothers");
    ASSERT_TRUE(StepUntil([] { return CurrentRoom() == "Mothers_Hall"; }, 20));
    Settle();
}

// Once the plan is down, the hint points at the call board; once the board is won, at the finger plate under the
// door, and once that is whole, at the press the board let go.
TEST_F(ShippedGame, TheHintLeadsFromThePlanToTheCallBoardAndOnToThePress) {
    Enter("Sisters_Livingroom");
    // The night book read as well: the chest's keypad lies two steps away, further than the common room.
    for (const auto& [scene, action] : {std::pair{"Sisters_NightBook", "Win"},
                                        {"Sisters_Livingroom", "NightBook"},
                                        {"Sisters_Livingroom", "Cord"},
                                        {"Sisters_AquariumHO", "Done"},
                                        {"Sisters_ClockTopZoom", "Glass"},
                                        {"Sisters_ClockTopZoom", "Strike"},
                                        {"Sisters_BoxRoom", "Win"},
                                        {"Sisters_Corridor_02", "Map"}}) {
        Adv::advActionsManager::GetInstance()->GetAction(scene, action)->SetExecuted(true);
    }
    StartRoom("Sisters_Corridor_02");
    EXPECT_EQ(Hinted(), "BellBoard");
    Adv::advActionsManager::GetInstance()->GetAction("Sisters_BellBoard", "Win")->SetExecuted(true);
    Adv::advMap::Instance()->UpdateLocations();
    // The door's lock waits for its finger plate as well as for the key.
    EXPECT_EQ(Hinted(), "FingerPlate");
    Adv::advActionsManager::GetInstance()->GetAction("Sisters_FingerPlate", "Win")->SetExecuted(true);
    Adv::advMap::Instance()->UpdateLocations();
    EXPECT_EQ(Hinted(), "Press");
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
    EXPECT_EQ(Hinted(), "Chest");
    Adv::advActionsManager::GetInstance()->GetAction("Sisters_LinenChest", "Win")->SetExecuted(true);
    Adv::advMap::Instance()->UpdateLocations();
    EXPECT_EQ(Hinted(), "Linen");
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
    EXPECT_TRUE(Executed("Sisters_NightBook", "Win")) << "the night book's picture is painted whole";
}

// With the cord cut, the hint points at the aquarium, which holds the clock's key; with the key, at the clock, at its
// glass, and once the glass is open the clock itself answers with its dial.
TEST_F(ShippedGame, TheHintLeadsFromTheAquariumToTheClockAndOntoItsDial) {
    Enter("Sisters_Livingroom");
    for (const auto& [scene, action] : std::vector<std::pair<const char*, const char*>>{
             {"Sisters_NightBook", "Win"}, {"Sisters_Livingroom", "NightBook"}, {"Sisters_Livingroom", "Cord"}}) {
        Adv::advActionsManager::GetInstance()->GetAction(scene, action)->SetExecuted(true);
    }
    Relaunch();
    ToMainMenu();
    StartRoom("Sisters_Livingroom");
    Settle();
    EXPECT_EQ(Hinted(), "Aquarium");
    // The hint's arrow is watched to its end before the player moves on.
    StepSeconds(4);
    SearchTheAquarium();
    EXPECT_EQ(Hinted(), "Clock");
    StepSeconds(4);
    At("Sisters_ClockTopZoom");
    EXPECT_EQ(Hinted(), "Glass");
    StepSeconds(4);
    UseAt("Sisters_ClockTopZoom", "Sisters_ClockKey", "Window/Glass");
    EXPECT_EQ(HintButtonShows("Sisters_ClockTopZoom"), "Face");
}

// The hint, asked at the sewing table while its drawer is shut, points at the sewing box; once the spools are home it
// points at the scissors in the open drawer.
TEST_F(ShippedGame, AtTheSewingTableTheHintPointsAtTheSewingBoxThenAtTheScissors) {
    Enter("Sisters_Livingroom");
    PaintTheNightBook();
    TapAt("Sisters_Livingroom", "NightBook");
    EXPECT_EQ(HintButtonShows("Sisters_Living_Room_Zoom"), "SewingBox");
    SolveSpools();
    EXPECT_EQ(HintButtonShows("Sisters_Living_Room_Zoom"), "Scissors");
}

// With the scissors in hand, the hint points at the marble box that holds the cord's end; once it is open, at the cord.
TEST_F(ShippedGame, WithTheScissorsTheHintPointsAtTheMarbleBoxThenAtTheCord) {
    Enter("Sisters_Livingroom");
    PaintTheNightBook();
    TapAt("Sisters_Livingroom", "NightBook");
    SolveSpools();
    TapAt("Sisters_Living_Room_Zoom", "Window/Scissors");
    // The aquarium and the clock first: their road runs beside the marble box's.
    SearchTheAquarium();
    SetTheClock();
    EXPECT_EQ(HintButtonShows("Sisters_Livingroom"), "MarbleBox");
    TurnTheMarbleBox();
    EXPECT_EQ(HintButtonShows("Sisters_Livingroom"), "Cord");
}

// With the rest of the common room done, the hint points at the night book's page; once it is painted, at the book,
// whose entry can then be read.
TEST_F(ShippedGame, TheHintPointsAtTheNightBooksPageThenAtTheBook) {
    Enter("Sisters_Livingroom");
    for (const auto& [scene, action] :
         std::vector<std::pair<const char*, const char*>>{{"Sisters_Spools", "Win"},
                                                          {"Sisters_Living_Room_Zoom", "Scissors"},
                                                          {"Sisters_MarbleBox", "Win"},
                                                          {"Sisters_AquariumHO", "Done"},
                                                          {"Sisters_ClockTopZoom", "Glass"},
                                                          {"Sisters_ClockTopZoom", "Strike"}}) {
        Adv::advActionsManager::GetInstance()->GetAction(scene, action)->SetExecuted(true);
    }
    Relaunch();
    ToMainMenu();
    StartRoom("Sisters_Livingroom");
    Settle();
    EXPECT_EQ(Hinted(), "NightBookPage");
    // Painted (the walk paints it; its flag is enough here), the page gives way to the book.
    Adv::advActionsManager::GetInstance()->GetAction("Sisters_NightBook", "Win")->SetExecuted(true);
    Relaunch();
    ToMainMenu();
    StartRoom("Sisters_Livingroom");
    Settle();
    EXPECT_EQ(Hinted(), "NightBook");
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
         std::vector<std::pair<const char*, const char*>>{{"Sisters_NightBook", "Win"},
                                                          {"Sisters_Livingroom", "NightBook"},
                                                          {"Sisters_Spools", "Win"},
                                                          {"Sisters_Livingroom", "Cord"},
                                                          {"Sisters_BoxRoom", "Win"},
                                                          {"Sisters_Corridor_02", "Map"},
                                                          {"Sisters_BellBoard", "Win"},
                                                          {"Sisters_FingerPlate", "Win"},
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

// The passage drained, the door's latch still will not rise: the hint shows the foundress's print beside the door,
// whose frame lifts it, then the girls' slate that its bar is knotted to.
TEST_F(ShippedGame, TheHintShowsTheFoundressPrintOnceThePassageIsDrained) {
    Enter("Sisters_Livingroom");
    for (const auto& [scene, action] :
         std::vector<std::pair<const char*, const char*>>{{"Sisters_NightBook", "Win"},
                                                          {"Sisters_Livingroom", "NightBook"},
                                                          {"Sisters_Spools", "Win"},
                                                          {"Sisters_Livingroom", "Cord"},
                                                          {"Sisters_BoxRoom", "Win"},
                                                          {"Sisters_Corridor_02", "Map"},
                                                          {"Sisters_BellBoard", "Win"},
                                                          {"Sisters_FingerPlate", "Win"},
                                                          {"Sisters_Locker_Zoom", "Linen"},
                                                          {"Sisters_Locker_Zoom", "Key"},
                                                          {"Sisters_Corridor_02", "Lock"},
                                                          {"Sisters_ValveBoard", "Win"},
                                                          // The press's chest and tally box too, that the hint
                                                          // would show before the slate.
                                                          {"Sisters_LinenChest", "Win"},
                                                          {"Sisters_TallyBox", "Win"}}) {
        Adv::advActionsManager::GetInstance()->GetAction(scene, action)->SetExecuted(true);
    }
    Relaunch();
    ToMainMenu();
    StartRoom("Sisters_Corridor_02");
    EXPECT_EQ(Hinted(), "Print");
    EXPECT_FALSE(Find<Adv::advActionMB>("Sisters_Corridor_02/Mothers")->CanExecute()) << "the latch stays down";
    EXPECT_TRUE(Find("Sisters_Corridor_02/Print/Torn")->IsActiveInHierarchy());
    Settle();
    LayTheFoundressPrint();
    EXPECT_TRUE(Find("Sisters_Corridor_02/Print/Whole")->IsActiveInHierarchy()) << "the print hangs whole";
    // The latch lifts, but the door's bar is knotted to the girls' slate: the hint shows the slate, and once a game
    // is won on it, the door opens.
    EXPECT_FALSE(Find<Adv::advActionMB>("Sisters_Corridor_02/Mothers")->CanExecute()) << "the bar holds";
    EXPECT_EQ(Hinted(), "Slate");
    Settle();
    PlayTheSlate();
    EXPECT_TRUE(Executed("Sisters_Slate", "Win"));
    EXPECT_TRUE(Find<Adv::advActionMB>("Sisters_Corridor_02/Mothers")->CanExecute());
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
