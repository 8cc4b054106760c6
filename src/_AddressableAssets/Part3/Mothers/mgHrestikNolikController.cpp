/*
 * Runs noughts and crosses on a row-by-row list of clickable zones. The state of play is
 * active_objects, one optional figure per zone, from which GetBoard builds the plain board that
 * the rules read. SetMinigameActive starts a board, ClickedHandler places the player's figure, and
 * ComputerTurn answers after a pause. Both movers hand current_turn to the other side before
 * calling CheckWinState, which relies on that to tell whose line was completed. A computer's line
 * or a full board goes through RefreshGame back to checkFirstTurn.
 */
#include "_AddressableAssets/Part3/Mothers/mgHrestikNolikController.h"

#include "Engine/Graphics/Renderer.h"
#include "_AddressableAssets/Part3/Mothers/HrestikNolikRules.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

ENGINE_ENUM(QV1::HrestikNolikFigure, Unknown, Hrestik, Nolik);
ENGINE_TYPE(QV1::mgHrestikNolikController, Minigames::MinigameController, zones, hrestikPrefab, nolikkPrefab, board_w,
            board_h, computer_figure, computer_first_turn, EasyMode, delay_turn_computer_by_seconds,
            delay_check_refresh_by_seconds);

namespace QV1 {

namespace Rules = HrestikNolikRules;

void mgHrestikNolikStrategyThree::calculate(CalculateDlg callback, Ref<mgHrestikNolikController> controller) {
    ref_controller = controller;
    // With no controller, or with no cell found below, the callback is not called and the
    // computer's turn passes without a figure.
    if (!controller) return;
    const Rules::Board board = controller->GetBoard();
    // The numbers are the type_id values on the board: when the computer plays noughts, its own is
    // 2 and the opponent's is 1.
    const int32_t own = controller->computer_figure == HrestikNolikFigure::Hrestik ? 1 : 2;
    const int32_t opponent = own == 1 ? 2 : 1;
    const std::optional<Rules::Cell> cell =
        controller->computer_first_turn ? Rules::MoveOpeningSide(board, own, opponent, controller->EasyMode,
                                                                 [](int32_t count) { return Random::Range(0, count); })
                                        : Rules::MoveAnsweringSide(board, own, opponent);
    list.clear();
    if (!cell) return;
    list = {cell->i, cell->j};
    callback(cell->i, cell->j);
}

void mgHrestikNolikController::OnCreate() {
    MinigameController::OnCreate();
    // Reported but not stopped: a 3 by 3 board needs exactly 9 zones, because cells are turned
    // into zone indices by the width.
    if (board_w < 1 || board_h < 1 || zones.size() != static_cast<size_t>(board_w * board_h)) {
        Log::Error(fmt::format("mgHrestikNolikController {}: {} zones for a board of {} by {}", Owner().Name(),
                               zones.size(), board_w, board_h),
                   this);
    }
    if (std::ranges::any_of(zones, [](const Ref<SceneObject>& zone) { return !zone; })) {
        Log::Error("mgHrestikNolikController " + Owner().Name() + ": a zone is unset", this);
    }
    if (!hrestikPrefab || !nolikkPrefab) {
        Log::Error("mgHrestikNolikController " + Owner().Name() + ": a figure template is unset", this);
    }
}

void mgHrestikNolikController::OnFirstFrame() {
    MinigameController::OnFirstFrame();
    for (const Ref<SceneObject>& zone : zones) {
        // Only the picture of the zone is hidden; its clickable is left alone and still takes
        // taps.
        if (const Ref<Engine::Renderer> renderer = zone ? zone->GetComponent<Engine::Renderer>() : nullptr) {
            renderer->SetEnabled(false);
        }
    }
}

void mgHrestikNolikController::OnDestroy() {
    MinigameController::OnDestroy();
    const Ref<IClickableObjectClickHandler> self(this);
    for (size_t index = 0; index < zones.size(); ++index) {
        if (const Ref<VX::ClickableObject> clickable = ZoneClickable(static_cast<int32_t>(index))) {
            // The clickables hold this controller in their handler lists, so it must take itself
            // out before it is gone.
            std::erase(clickable->OnClickedHandlers, self);
        }
    }
}

Ref<VX::ClickableObject> mgHrestikNolikController::ZoneClickable(int32_t index) const {
    if (index < 0 || static_cast<size_t>(index) >= zones.size() || !zones[index]) return nullptr;
    return zones[index]->GetComponent<VX::ClickableObject>();
}

int32_t mgHrestikNolikController::GetFigureByIndices(int32_t i, int32_t j) const { return GetBoard().At(i, j); }

bool mgHrestikNolikController::GetFreeByIndices(int32_t i, int32_t j) const { return GetBoard().IsFree(i, j); }

int32_t mgHrestikNolikController::GetZoneIndexByZone(Ref<SceneObject> zone) const {
    const auto found = std::ranges::find(zones, zone);
    return found == zones.end() ? -1 : static_cast<int32_t>(found - zones.begin());
}

Rules::Board mgHrestikNolikController::GetBoard() const {
    Rules::Board board{.w = board_w, .h = board_h, .cells = {}};
    // The cells keep the order of the zones: column i of row j is at i + j * board_w, so column 2
    // of row 1 on a board 3 wide is cell 5.
    for (const std::optional<HrestikNolikItem>& item : active_objects) board.cells.push_back(item ? item->type_id : 0);
    return board;
}

void mgHrestikNolikController::SetMinigameActive(bool bActive) {
    if (!bActive) return;
    // A reset lands here in the middle of a board: what the last board left must go first.
    StopAllRoutines();
    ClearFigures();
    EnableZones(true);
    // One empty entry per zone; the index of a zone is also the index of its figure.
    active_objects.assign(zones.size(), std::nullopt);
    const Ref<IClickableObjectClickHandler> self(this);
    for (size_t index = 0; index < zones.size(); ++index) {
        const Ref<VX::ClickableObject> clickable = ZoneClickable(static_cast<int32_t>(index));
        // Each reset comes through here again, and a second entry would handle one tap twice.
        if (clickable && std::ranges::find(clickable->OnClickedHandlers, self) == clickable->OnClickedHandlers.end()) {
            clickable->OnClickedHandlers.push_back(self);
        }
    }
    checkFirstTurn();
}

void mgHrestikNolikController::EnableZones(bool bEnabled) {
    for (size_t index = 0; index < zones.size(); ++index) {
        if (const Ref<VX::ClickableObject> clickable = ZoneClickable(static_cast<int32_t>(index))) {
            clickable->SetEnabled(bEnabled);
        }
    }
}

// Empties the entries but keeps their number, so RefreshGame can go on with the same list without
// assigning it anew.
void mgHrestikNolikController::ClearFigures() {
    for (std::optional<HrestikNolikItem>& item : active_objects) {
        if (item && item->obj) Destroy(item->obj);
        item.reset();
    }
}

// Called for a new board and after each clearing, so the same side opens every time.
void mgHrestikNolikController::checkFirstTurn() {
    if (!computer_first_turn) {
        current_turn = MinigameTurn::User;
        return;
    }
    current_turn = MinigameTurn::Computer;
    StartRoutine(ComputerTurn());
}

// The caller must pass the index of a zone that is set and whose cell is free.
void mgHrestikNolikController::CreateHrestikOrNolikByPrefab(int32_t zoneIndex, bool bHrestik) {
    const Ref<SceneObject> zone = zones[zoneIndex];
    const Ref<SceneObject> prefab = bHrestik ? hrestikPrefab : nolikkPrefab;
    Ref<SceneObject> figure;
    if (prefab) {
        figure = Instantiate(prefab, zone->Parent());
        figure->SetPosition(zone->Position());
    }
    // Recorded even when the template is unset: the move then counts for the rules, with no figure
    // to see.
    active_objects[zoneIndex] = HrestikNolikItem{.obj = figure, .type_id = bHrestik ? 1 : 2};
    if (const Ref<VX::ClickableObject> clickable = ZoneClickable(zoneIndex)) clickable->SetEnabled(false);
}

bool mgHrestikNolikController::ClickedHandler(Ref<VX::ClickableObject> obj) {
    // Taps during the computer's pause, or while a finished board waits to be cleared, are taken
    // and ignored.
    if (current_turn != MinigameTurn::User) return true;
    const int32_t index = obj ? GetZoneIndexByZone(&obj->Owner()) : -1;
    if (index < 0 || static_cast<size_t>(index) >= active_objects.size() || active_objects[index]) return true;
    CreateHrestikOrNolikByPrefab(index, /*bHrestik=*/!ComputerPlaysCross());
    // Passed on before the check, as CheckWinState reads the side to move next. When the board is
    // finished it sets the turn to None, and the test below then starts no computer move.
    current_turn = MinigameTurn::Computer;
    CheckWinState();
    if (current_turn == MinigameTurn::Computer) StartRoutine(ComputerTurn());
    return true;
}

void mgHrestikNolikController::PlaceComputerFigure(int32_t i, int32_t j) {
    // The cell comes from a strategy that can be replaced, so it is tested again before it is
    // filled.
    if (!GetFreeByIndices(i, j)) return;
    const int32_t index = i + j * board_w;
    if (static_cast<size_t>(index) >= zones.size() || !zones[index]) return;
    CreateHrestikOrNolikByPrefab(index, ComputerPlaysCross());
}

Routine mgHrestikNolikController::ComputerTurn() {
    co_await Seconds(delay_turn_computer_by_seconds);
    if (strategy) {
        strategy->calculate(IHrestikNolikSrategy::CalculateDlg(this, &mgHrestikNolikController::PlaceComputerFigure),
                            this);
    } else {
        // Without a strategy the first free cell is taken, column by column: on a 3 by 3 board
        // with only the first cell filled, that is column 0, row 1, which is zone 3. The lambda
        // lets one return leave both loops.
        [&] {
            // Both bounds are the board's width, as the board is square.
            for (int32_t i = 0; i < board_w; ++i) {
                for (int32_t j = 0; j < board_w; ++j) {
                    if (!GetFreeByIndices(i, j)) continue;
                    PlaceComputerFigure(i, j);
                    return;
                }
            }
        }();
    }
    // The turn goes to the player even if no figure was placed. It must change before the check,
    // so that a line found there counts as the computer's.
    current_turn = MinigameTurn::User;
    CheckWinState();
}

bool mgHrestikNolikController::IsBoardFull() const {
    return std::ranges::all_of(active_objects, [](const auto& item) { return item.has_value(); });
}

bool mgHrestikNolikController::NeedRefreshGame() const { return IsActive() && IsBoardFull(); }

void mgHrestikNolikController::CheckWinState() {
    if (!IsActive()) return;
    // Lines are tested before the full board, so a last figure that completes a line counts as a
    // line and not as a draw.
    if (Rules::HasCompleteLine(GetBoard())) {
        EnableZones(false);
        const MinigameTurn turn = std::exchange(current_turn, MinigameTurn::None);
        // The player being next means the computer has just moved, so the line is the computer's
        // and the board is cleared. Otherwise the player completed it and wins. The exchange to
        // None also stops further taps and moves.
        if (turn == MinigameTurn::User) {
            StartRoutine(RefreshGame());
            return;
        }
        SetWinState(true);
        return;
    }
    if (!NeedRefreshGame()) return;
    current_turn = MinigameTurn::None;
    StartRoutine(RefreshGame());
}

Routine mgHrestikNolikController::RefreshGame() {
    // A board ended by a line with cells still free waits one frame more than a full one.
    if (!IsBoardFull()) co_await NextFrame();
    co_await Seconds(delay_check_refresh_by_seconds);
    ClearFigures();
    EnableZones(true);
    checkFirstTurn();
}

} // namespace QV1
