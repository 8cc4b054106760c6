/*
 * Runs the sokoban board: keeps items and cells linked, moves the player and what it pushes, and
 * tests the targets. A button step goes straight to TryMovePlayerInDirection, while a tap or a
 * drag starts WalkToCell, which repeats that step until the cell is reached or the way is blocked.
 * SetItemCell changes links, position and saved cell together at the start of a move; the tween
 * after it only shows the move. isMoving and MoveCoroutine keep a walk from starting during
 * another, and each item's PrevCells holds the undo history.
 */
#include "AdvEngine/Minigames/Sokoban/SokobanController.h"

#include "AdvEngine/Minigames/Sokoban/SokobanButtonMove.h"
#include "AdvEngine/Minigames/Sokoban/SokobanCell.h"
#include "AdvEngine/Minigames/Sokoban/SokobanDragable.h"
#include "AdvEngine/Minigames/Sokoban/SokobanItem.h"
#include "AdvEngine/Minigames/Sokoban/SokobanRules.h"
#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/Input/DragableObject.h"
#include "AdvEngine/VXEngine/Input/GestureManager.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"
#include "Engine/Motion/Tween.h"
#include "Engine/Physics/Collider2D.h"

#include <fmt/format.h>

#include <algorithm>

ENGINE_TYPE(Minigames::SokobanController, Minigames::MinigameController, Player, Items, Cells, TargetCells, Dragable,
            MoveButtons, CellSize, ResetButton, UndoButton);

namespace Minigames {
namespace {

/// Seconds the board waits after a move before it tests itself, holding the game.
constexpr float kWinCheckDelay = 0.02f;

/// Every entry of the list that is set, by index: a handler may change the list.
template <class T, class Action> void ForEach(const std::vector<Ref<T>>& list, Action action) {
    for (size_t i = 0; i < list.size(); ++i) {
        if (const Ref<T> entry = list[i]) action(*entry);
    }
}

/// Both links of a cell and its item undone.
void LetGo(SokobanCell& cell) {
    // The item's link goes first, while the cell still knows which item it holds.
    if (const Ref<SokobanItem> item = cell.CurrentItem()) item->SetCurrentCell(nullptr);
    cell.SetCurrentItem(nullptr);
}

} // namespace

// Life.

void SokobanController::OnCreate() {
    MinigameController::OnCreate();
    CheckData();
    // Items get their cells before any handler is added, so the first input already finds a linked
    // board.
    PlaceItems();
    if (Dragable) {
        Dragable->OnDragStart.Add(this, &SokobanController::HandleDragStart);
        Dragable->OnDrag.Add(this, &SokobanController::HandleDrag);
        Dragable->OnDragEnded.Add(this, &SokobanController::HandleDragEnded);
    }
    ForEach(MoveButtons,
            [this](SokobanButtonMove& button) { button.OnButtonDown.Add(this, &SokobanController::HandleButtonDown); });
    ForEach(Cells, [this](SokobanCell& cell) { cell.OnClick.Add(this, &SokobanController::HandleCellClick); });
    for (const Ref<ClickableObject>& button : {ResetButton, UndoButton}) {
        if (button) button->OnClickedHandlers.push_back(Ref<IClickableObjectClickHandler>(this));
    }
}

void SokobanController::OnDestroy() {
    if (Dragable) {
        Dragable->OnDragStart.Remove(this, &SokobanController::HandleDragStart);
        Dragable->OnDrag.Remove(this, &SokobanController::HandleDrag);
        Dragable->OnDragEnded.Remove(this, &SokobanController::HandleDragEnded);
    }
    ForEach(MoveButtons, [this](SokobanButtonMove& button) {
        button.OnButtonDown.Remove(this, &SokobanController::HandleButtonDown);
    });
    ForEach(Cells, [this](SokobanCell& cell) { cell.OnClick.Remove(this, &SokobanController::HandleCellClick); });
    for (const Ref<ClickableObject>& button : {ResetButton, UndoButton}) {
        if (button) std::erase(button->OnClickedHandlers, Ref<IClickableObjectClickHandler>(this));
    }
    MinigameController::OnDestroy();
}

void SokobanController::CheckData() {
    const auto reportUnset = [this](const auto& list, const char* what) {
        for (size_t i = 0; i < list.size(); ++i) {
            if (!list[i])
                Log::Error(fmt::format("SokobanController {}: {} {} is not set", Owner().Name(), what, i), this);
        }
    };
    reportUnset(Items, "item");
    reportUnset(Cells, "cell");
    reportUnset(TargetCells, "target cell");
    reportUnset(MoveButtons, "direction button");
    // Player has to be among Items as well, because placing, recording and undoing go through that
    // list. Outside it, Player would be given no cell here, and a step would end in the error of
    // TryMovePlayerInDirection.
    if (!Player) {
        Log::Error(fmt::format("SokobanController {}: Player is not set", Owner().Name()), this);
    } else if (std::ranges::find(Items, Ref<SokobanItem>(Player)) == Items.end()) {
        Log::Error(fmt::format("SokobanController {}: Player is not among Items", Owner().Name()), this);
    }
    ForEach(Items, [this](SokobanItem& item) {
        if (item.InitCell) return;
        Log::Error(fmt::format("SokobanController {}: item {} has no InitCell", Owner().Name(), item.Owner().Name()),
                   this);
    });
    // Written as a negation so that a NaN is reported too.
    if (!(CellSize > 0))
        Log::Error(fmt::format("SokobanController {}: CellSize {} is not above 0", Owner().Name(), CellSize), this);
    if (!Dragable) Log::Error(fmt::format("SokobanController {}: Dragable is not set", Owner().Name()), this);
    if (!ResetButton) Log::Error(fmt::format("SokobanController {}: ResetButton is not set", Owner().Name()), this);
    if (!UndoButton) Log::Error(fmt::format("SokobanController {}: UndoButton is not set", Owner().Name()), this);
}

// Puts each item on its saved cell, or on InitCell when there is none, never on top of another
// item. Say A was saved on cell 3, and B has no saved cell and starts on cell 3: A takes it,
// SetItemCell refuses B, B is left without a cell, and the whole board starts over. An item with
// no InitCell does not count as a misfit.
void SokobanController::PlaceItems() {
    bool fits = true;
    ForEach(Items, [&](SokobanItem& item) {
        Ref<SokobanCell> cell = LoadItem(&item);
        if (cell && cell->CurrentItem()) {
            Log::Error(fmt::format("SokobanController {}: item {} was saved on {}, where {} stands", Owner().Name(),
                                   item.Owner().Name(), cell->Owner().Name(), cell->CurrentItem()->Owner().Name()),
                       this);
            fits = false;
            cell = nullptr;
        }
        SetItemCell(&item, cell ? cell : item.InitCell, /*bForce=*/false);
        if (item.InitCell && !item.CurrentCell()) fits = false;
    });
    if (fits) return;
    // Two items saved on one cell, or one saved on another's start: the board is laid out again from the start.
    Log::Error(
        fmt::format("SokobanController {}: the saved board does not fit together; it starts over", Owner().Name()),
        this);
    OnSokobanReset();
}

const std::string& SokobanController::SceneName() {
    if (_SceneName.empty()) _SceneName = ScenesLoader::GetSceneName(&Owner());
    return _SceneName;
}

// Cells and items.

void SokobanController::SetItemCell(Ref<SokobanItem> item, Ref<SokobanCell> cell, bool bForce) {
    if (!cell || !item) return;
    // Without bForce an occupied cell refuses the item and nothing changes; callers that care look
    // at CurrentCell afterwards.
    if (cell->CurrentItem() && !bForce) return;
    // The old cell is emptied before the new one is filled, so an item put again on the cell it
    // already holds stays linked to it.
    if (const Ref<SokobanCell> old = item->CurrentCell()) old->SetCurrentItem(nullptr);
    cell->SetCurrentItem(item);
    item->SetCurrentCell(cell);
    item->AlignByCell(cell);
    SaveItem(item);
}

void SokobanController::MoveItemToCell(Ref<SokobanItem> item, Ref<SokobanCell> cell, float moveTime) {
    if (!item) return;
    SceneObject& object = item->Owner();
    const Vec3 from = object.LocalPosition();
    SetItemCell(item, cell, /*bForce=*/false);
    // SetItemCell has already put the object at its goal. That place is read as the tween's end,
    // and the object is set back to where it stood so that the move can be seen. Links and saved
    // cell stay at the goal throughout.
    const Vec3 to = object.LocalPosition();
    object.SetLocalPosition(from);
    isMoving = true;
    Tweens::Move(&object, to, moveTime, Space::Local)
        .SetEase(Ease::Linear)
        .OnComplete(Callback<>(this, &SokobanController::HandleMoveEnded));
    OnItemMove.Raise(item);
}

void SokobanController::HandleMoveEnded() {
    CheckWinState();
    isMoving = false;
}

Ref<SokobanCell> SokobanController::GetNeighbourCellByDir(Ref<SokobanCell> cell, Vec2 direction) {
    if (!cell) return nullptr;
    if (SokobanRules::IsDirection(direction, SokobanRules::kLeft)) return cell->CellLeft;
    if (SokobanRules::IsDirection(direction, SokobanRules::kRight)) return cell->CellRight;
    if (SokobanRules::IsDirection(direction, SokobanRules::kUp)) return cell->CellTop;
    if (SokobanRules::IsDirection(direction, SokobanRules::kDown)) return cell->CellDown;
    // A direction that matches none of the four is treated like a wall.
    return nullptr;
}

// Moves.

bool SokobanController::TryMovePlayerInDirection(Vec2 direction, std::vector<Ref<SokobanCell>>& movedCells,
                                                 float moveTime) {
    // Filled anew on each call with the cells entered by this step: the pushed item's first, if
    // there is one, then the player's. It stays empty when the step fails.
    movedCells.clear();
    if (!Player || !Player->CurrentCell()) {
        Log::Error(Owner().Name() + ": TryMove: Player is not selected! Or Player cell is not selected!", this);
        return false;
    }
    const Ref<SokobanCell> next = GetNeighbourCellByDir(Player->CurrentCell(), direction);
    if (!next) return false;
    if (const Ref<SokobanItem> pushed = next->CurrentItem()) {
        const Ref<SokobanCell> behind = GetNeighbourCellByDir(next, direction);
        // One item can be pushed at a time: a wall or a second item behind it blocks the step, and
        // nothing has moved yet.
        if (!behind || behind->CurrentItem()) return false;
        // The pushed item goes first, because the player's move is not forced and would be refused
        // while the item still holds the next cell.
        MoveItemToCell(pushed, behind, moveTime);
        movedCells.push_back(behind);
    }
    MoveItemToCell(Ref<SokobanItem>(Player), next, moveTime);
    movedCells.push_back(next);
    return true;
}

bool SokobanController::TryMovePlayerToCell(Ref<SokobanCell> cell) {
    // The result tells whether a walk was started, not whether it will arrive. Both tests are
    // needed: isMoving covers a tween, MoveCoroutine the wait before and between steps.
    if (isMoving || MoveCoroutine.IsRunning() || !Player || !cell) return false;
    const Vec2 offset = cell->Owner().Position2D() - Player->Owner().Position2D();
    const std::optional<Vec2> direction = SokobanRules::WalkDirection(offset, CellSize);
    if (!direction) return false;
    MoveCoroutine = StartRoutine(WalkToCell(cell, *direction));
    return true;
}

Routine SokobanController::WalkToCell(Ref<SokobanCell> cell, Vec2 direction) {
    // Puts the rest of the walk after TryMovePlayerToCell has stored the routine, so that the
    // clearing at the end is not overwritten by that assignment.
    co_await NextFrame();
    // Recorded once for the whole walk, so one undo takes back all of its steps.
    RecordMove();
    float stepSeconds = SokobanRules::kStepSeconds;
    if (bDragStarted && cell && Player) {
        const Vec2 offset = cell->Owner().Position2D() - Player->Owner().Position2D();
        // The distance is measured along the walking axis alone: for direction (1, 0) and an
        // offset of (240, 3) it is 240.
        const float distance = std::abs(direction.x) > 0 ? std::abs(offset.x) : std::abs(offset.y);
        stepSeconds = SokobanRules::WalkStepSeconds(distance, CellSize, /*dragged=*/true);
    }
    std::vector<Ref<SokobanCell>> moved;
    // The walk also ends when a pushed item enters the wanted cell. With the player on 1, an item
    // on 2 and cell 3 wanted, the first step moves the item to 3 and the player to 2, the list
    // holds 3 and 2, and the player stops there.
    while (TryMovePlayerInDirection(direction, moved, stepSeconds) && std::ranges::find(moved, cell) == moved.end()) {
        co_await Seconds(stepSeconds);
    }
    MoveCoroutine = nullptr;
}

void SokobanController::RecordMove() {
    // Each set item gets an entry, moved or not, so the histories stay equally long. OnSokobanUndo
    // depends on that, as it takes one entry from each.
    ForEach(Items, [](SokobanItem& item) { item.PrevCells.push_back(item.CurrentCell()); });
}

void SokobanController::ForgetLastMove() {
    ForEach(Items, [](SokobanItem& item) {
        if (!item.PrevCells.empty()) item.PrevCells.pop_back();
    });
}

void SokobanController::StopMoves() {
    // The walk is stopped before the tweens, so that it cannot start another step. DelayedWinCheck
    // is not kept in MoveCoroutine and runs on to release its lock.
    MoveCoroutine.Stop();
    MoveCoroutine = nullptr;
    ForEach(Items, [](SokobanItem& item) { Tweens::Kill(Ref<SceneObject>(&item.Owner())); });
    // Cleared by hand, not left to HandleMoveEnded; if it stayed set, no further move would be
    // accepted.
    isMoving = false;
}

// Reset and undo.

void SokobanController::OnSokobanReset() {
    // A tween left running would carry its item on to the old goal after the item had been put on
    // its start cell.
    StopMoves();
    ForEach(Cells, [](SokobanCell& cell) { LetGo(cell); });
    ForEach(Items, [this](SokobanItem& item) {
        // Deleted before placing, because SetItemCell writes the start cell under the same key. An
        // item without InitCell ends with no saved cell and no place on the board.
        DeleteItem(&item);
        SetItemCell(&item, item.InitCell, /*bForce=*/true);
        item.PrevCells.clear();
    });
}

void SokobanController::OnSokobanUndo() {
    const bool recorded =
        std::ranges::any_of(Items, [](const Ref<SokobanItem>& item) { return item && !item->PrevCells.empty(); });
    // Leaves before the cells are emptied: with no history to place the items from, they would all
    // lose their cells.
    if (!recorded) return;
    StopMoves();
    // All links go before any item is placed. Otherwise, when undoing a push that took the player
    // from 1 to 2 and an item from 2 to 3, placing the item on 2 first and then the player on 1
    // would empty 2 as the player's old cell and wipe out the item's link.
    ForEach(Cells, [](SokobanCell& cell) { LetGo(cell); });
    ForEach(Items, [this](SokobanItem& item) {
        if (item.PrevCells.empty()) return;
        SetItemCell(&item, item.PrevCells.back(), /*bForce=*/true);
        item.PrevCells.pop_back();
    });
}

// Saved cells.

std::string SokobanController::SaveKey(const SokobanItem& item) const {
    // Built from object names, so items of one board need different names to keep separate
    // entries.
    return Owner().Name() + "_" + item.Owner().Name();
}

Ref<SokobanCell> SokobanController::LoadItem(Ref<SokobanItem> item) {
    if (!item) return nullptr;
    const std::string key = SaveKey(*item);
    if (!Profile::IsLocalVarExist(key, SceneName())) return nullptr;
    const std::string name = Profile::LoadLocalVar<std::string>(key, SceneName());
    // The saved value is a cell's name, and the first cell under the controller with that name is
    // taken, so cell names must differ too. A name that is no longer found gives null, and
    // PlaceItems falls back to InitCell.
    for (const Ref<SokobanCell>& cell : Owner().GetComponentsInChildren<SokobanCell>()) {
        if (cell->Owner().Name() == name) return cell;
    }
    return nullptr;
}

void SokobanController::SaveItem(Ref<SokobanItem> item) {
    if (!item || !item->CurrentCell()) return;
    Profile::SaveLocalVar(SaveKey(*item), item->CurrentCell()->Owner().Name(), SceneName());
}

void SokobanController::DeleteItem(Ref<SokobanItem> item) {
    if (item) Profile::DeleteLocalVar(SaveKey(*item), SceneName());
}

// The player's hand.

void SokobanController::HandleButtonDown(Ref<SokobanButtonMove> button) {
    // A button held after the win, or before the board plays, moves nothing.
    if (!IsActive() || isMoving || !button) return;
    // Has to come before the step, which overwrites the current cells that the history needs.
    RecordMove();
    std::vector<Ref<SokobanCell>> moved;
    if (TryMovePlayerInDirection(button->Direction, moved, SokobanRules::kStepSeconds)) {
        StartRoutine(DelayedWinCheck());
    } else {
        // Held against a wall it tries every frame: a step that did not happen leaves no entry to undo.
        ForgetLastMove();
    }
}

void SokobanController::HandleCellClick(Ref<SokobanCell> cell) {
    // A tap on a cell that holds an item, the player's own included, starts no walk.
    if (cell && !cell->CurrentItem()) TryMovePlayerToCell(cell);
}

void SokobanController::HandleDragStart() {
    if (isMoving) return;
    RecordMove();
    // While set, a walk takes its step time from the distance, and OnFrame leaves the drag handle
    // where the hand has it.
    bDragStarted = true;
}

void SokobanController::HandleDrag() {
    if (isMoving || MoveCoroutine.IsRunning() || !Dragable) return;
    const Vec2 at = Dragable->Owner().Position2D();
    // The first cell in the list whose collider covers the handle is the one tried; if no walk can
    // start to it, no other cell is tried on this call.
    for (const Ref<SokobanCell>& cell : Cells) {
        if (!cell || !cell->MyCollider || !cell->MyCollider->OverlapPoint(at)) continue;
        TryMovePlayerToCell(cell);
        return;
    }
}

void SokobanController::HandleDragEnded() {
    StartRoutine(DelayedWinCheck());
    bDragStarted = false;
}

void SokobanController::OnFrame() {
    if (!Dragable || !Player) return;
    const Ref<DragableObject> drag = Dragable->MyDragable();
    // Outside a drag the handle is put on the player each frame, so it also follows the figure
    // through its tween and returns to it once a drag is over.
    if (bDragStarted || (drag && drag->DragStarted)) return;
    Dragable->Owner().SetPosition(Player->Owner().Position());
}

bool SokobanController::ClickedHandler(Ref<ClickableObject> obj) {
    if (!IsActive() || !Owner().IsActiveInHierarchy()) return false;
    // During a move the tap is answered as handled, but neither resets nor undoes anything.
    if (isMoving) return true;
    if (obj == ResetButton) {
        OnSokobanReset();
        CheckWinState();
    } else if (obj == UndoButton) {
        OnSokobanUndo();
        CheckWinState();
    }
    return true;
}

Routine SokobanController::DelayedWinCheck() {
    // Lock and release name the same owner and enclose the wait and the test. The test reads links
    // that were set when the step began, so the wait does not have to last as long as the tween.
    GameManager::Instance()->SetGameplayLocked(true, &Owner());
    co_await Seconds(kWinCheckDelay);
    CheckWinState();
    GameManager::Instance()->SetGameplayLocked(false, &Owner());
}

// The controller's steps.

void SokobanController::CheckWinState() {
    if (!IsActive()) return;
    // Any item but the player fills a target, whichever item it is. With two targets, one holding
    // an item and the other the player, the board is not solved. Unset targets are passed over.
    SetWinState(std::ranges::all_of(TargetCells, [this](const Ref<SokobanCell>& cell) {
        return !cell || (cell->CurrentItem() && cell->CurrentItem() != Ref<SokobanItem>(Player));
    }));
}

void SokobanController::SetMinigameActive(bool bActive) {
    if (Dragable) {
        if (const Ref<DragableObject> drag = Dragable->MyDragable()) drag->SetEnabled(bActive);
    }
    ForEach(Cells, [bActive](SokobanCell& cell) {
        // Goes through MyClickable(), which does the lookup itself if the cell has not made it
        // yet.
        if (const Ref<ClickableObject> clickable = cell.MyClickable()) clickable->SetEnabled(bActive);
    });
    for (const Ref<ClickableObject>& button : {ResetButton, UndoButton}) {
        if (button) button->SetEnabled(bActive);
    }
    ForEach(MoveButtons, [bActive](SokobanButtonMove& button) {
        button.IsButtonDown = false;
        button.SetButtonEnabled(bActive);
    });
    // A board restored from saved cells may already be solved, with no move left to bring about
    // the test.
    if (bActive) CheckWinState();
}

Wait SokobanController::OnSkip() {
    // Counts the targets given out and advances for items other than the player. With Items of
    // Player, A and B and two targets, A is sent to the first and B to the second; items beyond
    // the number of targets stay where they are.
    size_t target = 0;
    ForEach(Items, [&](SokobanItem& item) {
        if (Player == &item || target >= TargetCells.size()) return;
        SetItemCell(&item, TargetCells[target++], /*bForce=*/true);
    });
    return MinigameController::OnSkip();
}

Wait SokobanController::OnWin() {
    if (Dragable) {
        if (const Ref<DragableObject> drag = Dragable->MyDragable()) drag->SetEnabled(false);
    }
    ForEach(Cells, [](SokobanCell& cell) {
        if (const Ref<ClickableObject> clickable = cell.MyClickable()) clickable->SetEnabled(false);
    });
    for (const Ref<ClickableObject>& button : {ResetButton, UndoButton}) {
        if (button) button->SetEnabled(false);
    }
    // The buttons are let go but not disabled; a press after the win is turned away by the
    // IsActive test in HandleButtonDown.
    ForEach(MoveButtons, [](SokobanButtonMove& button) { button.IsButtonDown = false; });
    // The win can come while the drag handle is still held, so captured objects are let go.
    // IfExists is tested because there may be no manager.
    if (const Ref<GestureManager> gestures = GestureManager::IfExists()) gestures->UncaptureAllObjects();
    return MinigameController::OnWin();
}

void SokobanController::OnResetProgress() { OnSokobanReset(); }

} // namespace Minigames
