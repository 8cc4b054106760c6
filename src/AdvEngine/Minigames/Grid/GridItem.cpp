/*
 * Keeps a block's cell, its position on screen and its saved record in step through drags, drops
 * and taps. At start-up the block takes its saved cell, or the one it stands over, and claims it
 * on the board. A drag only previews a cell; the drop commits it through the board, then starts a
 * glide, saves, and raises the moved events when the glide ends. A tap makes one such step or
 * toggles the selection. The coordinates are a cell only while the block is on a board, so that
 * flag must be settled before anything is saved.
 */
#include "AdvEngine/Minigames/Grid/GridItem.h"

#include "AdvEngine/Minigames/Grid/GridController.h"
#include "AdvEngine/VXEngine/Effects/vxEffect.h"
#include "AdvEngine/VXEngine/Input/DropZone.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Motion/Tween.h"
#include "Engine/Physics/Collider2D.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

ENGINE_ENUM(Minigames::GridItem::AnchorType, Center, BottomLeft, Custom);
ENGINE_TYPE(Minigames::GridItem, Engine::Component, controller, SizeX, SizeY, MoveInGrid, LockXMove, LockYMove,
            TargetPositionX, TargetPositionY, AutoPlaceToGrid, MoveEndEffect, MoveOnEmptyByClick, SetPositionByGrid,
            SkipPosition, Anchor);

namespace Minigames {
namespace {

/// A local coordinate in thousandths, truncated toward zero, as an off-board item keeps it.
int32_t Thousandths(float local) {
    // The limits keep the cast to int32_t in range, and infinity or NaN gives 0. A local 1.25
    // becomes 1250, and -0.0625 becomes -62.
    constexpr double kLimit = std::numeric_limits<int32_t>::max();
    const double scaled = std::trunc(static_cast<double>(local) * 1000.0);
    return std::isfinite(scaled) ? static_cast<int32_t>(std::clamp(scaled, -kLimit, kLimit)) : 0;
}

} // namespace

void GridItem::OnCreate() {
    SceneObject& self = Owner();
    col = self.GetComponent<Collider2D>();
    if (!col) Log::Error("GridItem doesn't have Collider2D component", this);
    drag = self.GetComponent<DragableObject>();
    click = self.GetComponent<ClickableObject>();
    if (drag) {
        drag->DisableClickClickOnTouchscreen = true;
        drag->OnDragMove.Add(this, &GridItem::HandleDragMove);
        drag->OnDragStart.Add(this, &GridItem::HandleDragStart);
        drag->OnDrop.push_back(this);
    }
    if (click) click->OnClickedHandlers.push_back(this);
    InitPosition = self.LocalPosition();
}

void GridItem::OnFirstFrame() { Initialize(); }

void GridItem::OnDestroy() {
    if (click) std::erase(click->OnClickedHandlers, Ref<IClickableObjectClickHandler>(this));
    if (drag) std::erase(drag->OnDrop, Ref<IDropHandler>(this));
}

const std::string& GridItem::SceneName() {
    // Cached at the first call, so the saved keys stay under the same scene even after the item is
    // parented to another board.
    if (_SceneName.empty()) _SceneName = ScenesLoader::GetSceneName(&Owner());
    return _SceneName;
}

// Keys are built from the object's name alone, as in block_X, so two items of one name in the same
// scene would share one saved cell.
std::string GridItem::Key(const char* suffix) const { return Owner().Name() + suffix; }

// Standing on the board.

void GridItem::Initialize() {
    if (!controller) {
        Log::Error("GridItem: controller == null", this);
        return;
    }
    controller->Initialize();
    // Saved data wins. Without it the cell comes from where the item stands, and is saved only if
    // the whole footprint is on the board.
    if (!LoadPosition()) {
        if (GetGridPosition(X, Y, Owner().Position(), controller)) {
            bInGrid = AutoPlaceToGrid;
            SavePosition();
        }
    }
    if (bInGrid) SetPositionToGrid(X, Y);
    old_position = Owner().Position();
    if (AutoPlaceToGrid || bInGrid) {
        controller->PlaceItemToGrid(this, false);
        // An item whose cells are taken already stays off the board rather than share them.
        if (bInGrid && !HoldsItsCells()) {
            controller->RemoveItemFromGrid(this, false);
            bInGrid = false;
        }
    }
    if (drag) {
        if (MoveInGrid) drag->allowClickClick = false;
        drag->DragOffsetInScreen = Vec3(0);
    }
    // Set before the event, so that a listener asking IsInitialized is told true.
    bInitialized = true;
    OnItemInitialized.Raise(this);
}

bool GridItem::LoadPosition() {
    const std::string& location = SceneName();
    if (!Profile::IsLocalVarExist(Key("_X"), location)) return false;
    X = Profile::LoadLocalVar<int32_t>(Key("_X"), location);
    Y = Profile::LoadLocalVar<int32_t>(Key("_Y"), location);
    bInGrid = Profile::LoadLocalVar<bool>(Key("_bInGrid"), location);
    const std::string boardName = Profile::LoadLocalVar<std::string>(Key("_GridName"), location);
    // The board is changed before the cell is tested, because the saved cell belongs to the saved
    // board and must fit that board's size.
    if (boardName != controller->Owner().Name()) ChangeBoard(boardName);
    if (bInGrid && !controller->Board().Holds({X, Y}, SizeX, SizeY)) {
        Log::Error(
            fmt::format("GridItem {}: the saved cell ({}, {}) is not on the board {}; it starts where it was set",
                        Owner().Name(), X, Y, controller->Owner().Name()),
            this);
        bInGrid = false;
        return false;
    }
    return true;
}

void GridItem::ChangeBoard(const std::string& boardName) {
    Ref<GridController> found;
    // There is no early exit: of several boards with that name the last one found is taken, and
    // inactive ones count.
    for (const Ref<GridController>& board : FindComponents<GridController>(Inactive::Include)) {
        if (board->Owner().Name() == boardName) found = board;
    }
    if (!found) {
        Log::Error("Could't find GridController with namr: " + boardName, this);
        return;
    }
    controller = found;
    controller->Initialize();
    Owner().SetParent(&found->Owner(), Keep::WorldPose);
}

bool GridItem::HoldsItsCells() {
    bool holds = true;
    DoActionWithItemInGrid(X, Y, [&](int x, int y, GridItem& reporting) {
        // The comparison is with the reporting item, since a derived item may name a child for its
        // cells.
        if (controller->GetItemAtGrid(x, y) != Ref<GridItem>(&reporting)) holds = false;
    });
    return holds;
}

void GridItem::ForgetPlacement() {
    bInGrid = false;
    bInitialized = false;
}

void GridItem::SavePosition() {
    // Off the board this overwrites the cell: a local position of (2.5, 1) leaves X at 2500 and Y
    // at 1000. A caller that still needs the old cell must copy it first.
    if (!bInGrid) {
        const Vec3 local = Owner().LocalPosition();
        X = Thousandths(local.x);
        Y = Thousandths(local.y);
    }
    const std::string& location = SceneName();
    Profile::SaveLocalVar(Key("_X"), X, location);
    Profile::SaveLocalVar(Key("_Y"), Y, location);
    Profile::SaveLocalVar(Key("_bInGrid"), bInGrid, location);
    Profile::SaveLocalVar(Key("_GridName"), controller ? controller->Owner().Name() : std::string(), location);
}

void GridItem::ResetPosition() {
    const std::string& location = SceneName();
    // All four keys go, so the next Initialize finds nothing saved and works the cell out afresh.
    // The cell and the flags in memory are left as they are.
    for (const char* suffix : {"_X", "_Y", "_bInGrid", "_GridName"}) Profile::DeleteLocalVar(Key(suffix), location);
    // Before its creation the item has no place of its own to go back to.
    if (IsCreated()) Owner().SetLocalPosition(InitPosition);
}

void GridItem::SetSkipPosition(Ref<GridController> grid_controller) {
    if (SkipPosition == Vec3(0) || !grid_controller) return;
    // The item moves even if its cell turns out to be taken or off the board; it is then just not
    // placed there.
    Owner().SetLocalPosition(SkipPosition);
    int x = 0;
    int y = 0;
    Ref<GridItem> partner;
    if (!GetGridPosition(x, y, Owner().Position(), grid_controller)) return;
    // A cell that would swap is taken: the skip lays items down, it never stacks them.
    if (grid_controller->CanMoveItemTo(this, x, y, partner) && !partner)
        grid_controller->PlaceItemToGrid(this, x, y, true);
}

// Geometry.

Vec3 GridItem::MinBound() {
    if (!bMinBoundCalculated && col) {
        bMinBoundCalculated = true;
        const Ref<SceneObject> parent = Owner().Parent();
        const auto local = [&](Vec3 world) { return parent ? parent->InverseTransformPoint(world) : world; };
        // Both points are taken into the parent's space before subtracting, so the parent's own
        // offset cancels out. The result is kept for good, so later changes of size or collider
        // are not seen. Without a collider the bound stays zero.
        _MinBound = local(col->WorldBounds().min) - local(Owner().Position());
    }
    return _MinBound;
}

Vec3 GridItem::MaxBound() {
    if (!bMaxBoundCalculated && col) {
        bMaxBoundCalculated = true;
        const Ref<SceneObject> parent = Owner().Parent();
        const auto local = [&](Vec3 world) { return parent ? parent->InverseTransformPoint(world) : world; };
        _MaxBound = local(col->WorldBounds().max) - local(Owner().Position());
    }
    return _MaxBound;
}

void GridItem::GetGridPositionf(float& x, float& y, Vec3 position, Ref<GridController> cntr) {
    if (!cntr) {
        x = y = std::numeric_limits<float>::quiet_NaN();
        return;
    }
    const Vec3 local = cntr->Owner().InverseTransformPoint(position);
    const Vec3 min = MinBound();
    // The collider's lower left corner, not the pivot, decides the cell: with cells 50 wide, a
    // pivot at 125 and a bound of -25 give (125 - 25) / 50 = 2.
    x = (local.x + min.x) / cntr->CellSizeX;
    y = (local.y + min.y) / cntr->CellSizeY;
}

bool GridItem::GetGridPosition(int& x, int& y, Vec3 position, Ref<GridController> cntr) {
    float fx = 0;
    float fy = 0;
    GetGridPositionf(fx, fy, position, cntr);
    x = GridRules::NearestCell(fx);
    y = GridRules::NearestCell(fy);
    return cntr && cntr->Board().Holds({x, y}, SizeX, SizeY);
}

void GridItem::SetPositionToGrid(int X, int Y) {
    // The parameters hide the members of the same name, which stay unchanged. The position is
    // local, so the item must already be a child of the board to land on the cell.
    if (!SetPositionByGrid || !controller) return;
    const float w = controller->CellSizeX;
    const float h = controller->CellSizeY;
    // For a 2 by 1 item on cell (2, 1) with cells of 50, the middle is at 50 * (2 + 1) = 150 and
    // 50 * (1 + 0.5) = 75, while its bottom left corner is at (100, 50).
    const float middleX = w * (static_cast<float>(X) + static_cast<float>(SizeX) / 2);
    const float middleY = h * (static_cast<float>(Y) + static_cast<float>(SizeY) / 2);
    switch (Anchor) {
    case AnchorType::Center: Owner().SetLocalPosition({middleX, middleY, 0}); break;
    case AnchorType::BottomLeft:
        Owner().SetLocalPosition({w * static_cast<float>(X), h * static_cast<float>(Y), 0});
        break;
    case AnchorType::Custom: {
        // The collider's centre on the footprint's centre.
        const Vec3 min = MinBound();
        const Vec3 max = MaxBound();
        Owner().SetLocalPosition({middleX - (max.x + min.x) / 2, middleY - (max.y + min.y) / 2, -(max.z + min.z) / 2});
        break;
    }
    }
}

bool GridItem::DoActionWithItemInGrid(int X0, int Y0, const CellAction& action) {
    const GridRules::Board board = controller ? controller->Board() : GridRules::Board{};
    return GridRules::WalkFootprint(board, {X0, Y0}, SizeX, SizeY,
                                    [&](GridRules::Cell cell) { action(cell.x, cell.y, *this); });
}

bool GridItem::IsSameItem(Ref<GridItem> gridItem) { return gridItem == Ref<GridItem>(this); }

Ref<GridItem> GridItem::GetItem() { return this; }

// Moves.

bool GridItem::CanStandAt(int x, int y) {
    if (!controller) return false;
    Ref<GridItem> partner;
    // CanMoveItemTo also accepts a cell whose item would swap places; it then hands back a
    // partner, which rules the cell out here.
    return controller->CanMoveItemTo(this, x, y, partner) && !partner;
}

bool GridItem::TestMove(int x0, int y0, int& x1, int& y1) {
    const GridRules::Reach reach =
        GridRules::Slide({x0, y0}, {x1, y1}, [this](GridRules::Cell cell) { return CanStandAt(cell.x, cell.y); });
    // The target is overwritten with the cell reached even when the way is blocked, and callers
    // rely on that to stop the item there.
    x1 = reach.cell.x;
    y1 = reach.cell.y;
    return reach.reached;
}

bool GridItem::TestMoveInDirection(int x0, int y0, int dx, int dy, int& x1, int& y1) {
    const GridRules::Cell target =
        GridRules::EdgeTarget(controller ? controller->Board() : GridRules::Board{}, {x0, y0}, dx, dy);
    x1 = target.x;
    y1 = target.y;
    TestMove(x0, y0, x1, y1);
    return x1 != x0 || y1 != y0;
}

void GridItem::HandleDragStart(Ref<DragableObject> /*obj*/) {
    old_position = Owner().Position();
    dragLock.bTempLock = false;
    // A drop before any drag move keeps the cell the drag began on.
    LastX = X;
    LastY = Y;
    LastMovePos = old_position;
}

void GridItem::HandleDragMove(Ref<DragableObject> /*obj*/) {
    if (!MoveInGrid || !bInGrid || !controller) return;
    const Vec3 p = Owner().Position();
    const GridRules::DragAim aim =
        GridRules::AimDrag(Vec2(p), Vec2(old_position), LockXMove, LockYMove, dragLock, controller->MoveLockTreshold);
    const Vec3 held{aim.point, p.z};
    float fx = 0;
    float fy = 0;
    GetGridPositionf(fx, fy, held, controller);
    int x = GridRules::AimedCell(fx, aim.bias.x);
    int y = GridRules::AimedCell(fy, aim.bias.y);
    // With a free way the item follows the drag, even between cells. With column 3 blocked, a pull
    // from column 1 toward 4 comes back with x at 2, and the item is set on that cell.
    if (TestMove(X, Y, x, y)) {
        Owner().SetPosition(held);
        // The item settles in the nearest cell, which can differ from the aimed one tested above,
        // so the drop tests it again.
        LastX = GridRules::NearestCell(fx);
        LastY = GridRules::NearestCell(fy);
    } else {
        SetPositionToGrid(x, y);
        LastX = x;
        LastY = y;
    }
    LastMovePos = Owner().Position();
}

void GridItem::FinishInGridMove() {
    int x = LastX;
    int y = LastY;
    if (drag) {
        drag->CheckSwipe();
        if (drag->IsSwipe) {
            const Vec2 way = Vec2(LastMovePos) - Vec2(old_position);
            // A fling runs along the axis left open: holding x lets it run in y, up for a positive
            // way and down otherwise. The furthest free cell that way then replaces the cell the
            // drag chose.
            const int dy = LockXMove || dragLock.bTempLockX ? (way.y > 0 ? 1 : -1) : 0;
            const int dx = LockYMove || dragLock.bTempLockY ? (way.x > 0 ? 1 : -1) : 0;
            TestMoveInDirection(X, Y, dx, dy, x, y);
        }
    }
    // Never onto a cell that is not free, however the drag got there.
    if ((x != X || y != Y) && !CanStandAt(x, y)) {
        x = X;
        y = Y;
    }
    const int fromX = X;
    const int fromY = Y;
    X = x;
    Y = y;
    controller->MoveItemInGrid(this, fromX, fromY, x, y);
    // Back to where the drag left it, since the caller starts the glide from the current position.
    Owner().SetPosition(LastMovePos);
    if (drag) drag->ReturnBackOnce = false;
}

bool GridItem::DropOnCell(Ref<GridController> board, int x, int y, Ref<GridItem>& partner) {
    if (!board->CanMoveItemTo(this, x, y, partner)) return false;
    // An item from off the board has no cell to send a partner to.
    if (partner && !bInGrid) {
        // Cleared because the caller glides and saves whatever partner it is left with.
        partner = nullptr;
        return false;
    }
    const Ref<GridController> oldBoard = controller;
    const int oldX = X;
    const int oldY = Y;
    if (partner) {
        // The item takes the partner's origin, which may not be the cell dropped on when the
        // partner covers several. The partner leaves first so that its cells are free.
        x = partner->X;
        y = partner->Y;
        board->RemoveItemFromGrid(partner, false);
    }
    if (drag) drag->ReturnBackOnce = false;
    const bool changesBoard = board != oldBoard;
    // The old cells must be given up here, while controller, X and Y still name them.
    if (changesBoard && bInGrid && oldBoard) oldBoard->RemoveItemFromGrid(this, false);
    if (!bInGrid || changesBoard) {
        // On the board before the move is told, so that the win test sees it there.
        bInGrid = true;
        board->PlaceItemToGrid(this, x, y, true);
    } else {
        board->MoveItemInGrid(this, X, Y, x, y);
    }
    bInGrid = true;
    if (changesBoard) {
        controller = board;
        Owner().SetParent(&board->Owner(), Keep::WorldPose);
    }
    if (partner && oldBoard) {
        partner->bInGrid = true;
        oldBoard->PlaceItemToGrid(partner, oldX, oldY, true);
        partner->controller = oldBoard;
        partner->Owner().SetParent(&oldBoard->Owner(), Keep::WorldPose);
    }
    return true;
}

bool GridItem::DropHandler(Ref<DragableObject> /*obj*/, Ref<DropZone> zone) {
    Ref<GridController> board = zone ? zone->Owner().GetComponent<GridController>() : nullptr;
    if (!board) board = controller;
    if (!board) return false;
    Ref<GridItem> partner;
    bool accepted = false;
    if (MoveInGrid && bInGrid && controller) {
        FinishInGridMove();
        accepted = true;
    } else {
        int x = 0;
        int y = 0;
        if (GetGridPosition(x, y, Owner().Position(), board)) {
            accepted = DropOnCell(board, x, y, partner);
        } else if (OnItemOutsideGrid.HasListeners() && OnItemOutsideGrid.Raise(this, zone)) {
            bInGrid = false;
            if (drag) drag->ReturnBackOnce = false;
            if (controller) controller->RemoveItemFromGrid(this, false);
            accepted = true;
        }
    }
    if (bInGrid) {
        // A refused item that is still on a board also comes through here, so it glides back to
        // its cell.
        GlideToCell(Owner().Position());
        RaiseBeforeMove();
    }
    SavePosition();
    if (partner) {
        if (partner->bInGrid) partner->GlideToCell(partner->Owner().Position());
        partner->SavePosition();
    }
    if (accepted) {
        PlayMoveEndEffect();
    } else {
        OnItemWrongMove.Raise(this);
    }
    return accepted;
}

void GridItem::GlideToCell(Vec3 from) {
    // The item is set on its cell first, because the tween runs from the given point to the
    // position it finds.
    SetPositionToGrid(X, Y);
    const float seconds = controller ? controller->TweakingTime : 0;
    Tweens::Move(&Owner(), from, seconds, Space::World).From().OnComplete(Callback<>(this, &GridItem::RaiseMoved));
}

void GridItem::RaiseMoved() {
    OnItemMoved.Raise(this);
    OnItemMovedBroadcast.Raise(this);
}

void GridItem::RaiseBeforeMove() {
    OnItemBeforeMove.Raise(this);
    OnItemBeforeMoveBroadcast.Raise(this);
}

bool GridItem::ClickedHandler(Ref<ClickableObject> /*obj*/) {
    if (controller && controller->ItemsSwapEnabled) {
        SetSelected(!IsSelected);
        return true;
    }
    if (!MoveOnEmptyByClick || !controller) return false;
    std::optional<GridRules::Cell> step;
    for (const GridRules::Cell neighbour : GridRules::kTapNeighbours) {
        Ref<GridItem> partner;
        if (!controller->CanMoveItemTo(this, X + neighbour.x, Y + neighbour.y, partner)) continue;
        // The first neighbour the board accepts ends the search. If an item stands there, no step
        // is taken and the tap counts as a wrong move.
        if (!controller->GetItemAtGrid(X + neighbour.x, Y + neighbour.y)) step = neighbour;
        break;
    }
    if (!step) {
        OnItemWrongMove.Raise(this);
        return false;
    }
    const Vec3 at = Owner().Position();
    const Vec3 to{at.x + static_cast<float>(step->x) * controller->CellSizeX,
                  at.y + static_cast<float>(step->y) * controller->CellSizeY, 0};
    Tweens::Move(&Owner(), to, controller->TweakingTime, Space::World)
        .OnComplete(Callback<>(this, &GridItem::RaiseMoved));
    const int fromX = X;
    const int fromY = Y;
    controller->MoveItemInGrid(this, fromX, fromY, fromX + step->x, fromY + step->y);
    X = fromX + step->x;
    Y = fromY + step->y;
    SetPositionToGrid(X, Y);
    if (bInGrid) RaiseBeforeMove();
    SavePosition();
    PlayMoveEndEffect();
    return true;
}

// Selection and switches.

void GridItem::SetSelected(bool bSelected) {
    // The effect multiplies the alpha, so selecting twice would fade the item twice and one
    // deselection would not undo it.
    if (bSelected == IsSelected) return;
    IsSelected = bSelected;
    ItemSelectEffect();
    if (controller) controller->OnItemSelected(this, IsSelected);
}

void GridItem::ItemSelectEffect() {
    // The factors cancel out: an alpha of 0.8 goes to 0.4 and back.
    const float factor = IsSelected ? 0.5f : 2.0f;
    for (const Ref<SpriteRenderer>& sprite : Owner().GetComponentsInChildren<SpriteRenderer>(Inactive::Include))
        sprite->SetAlpha(sprite->Alpha() * factor);
}

void GridItem::SetItemEnabled(bool bEnabled) {
    if (click) click->SetEnabled(bEnabled);
    if (drag) drag->SetEnabled(bEnabled);
}

void GridItem::SetItemActive(bool bActive) {
    if (!click) click = Owner().GetComponent<ClickableObject>();
    if (!drag) drag = Owner().GetComponent<DragableObject>();
    SetItemEnabled(bActive);
}

void GridItem::PlayMoveEndEffect() {
    if (!MoveEndEffect) return;
    const Ref<vxEffect> effect =
        vxEffect::InstantiateEffect(MoveEndEffect, &Owner(), /*bSetPosition=*/true, /*bWorldPositionStays=*/true);
    if (!effect) return;
    // The copy is destroyed with its whole object once its animation ends, so repeated moves leave
    // none behind.
    effect->WaitForAnimationContinues(Callback<>(effect, [effect] { Destroy(&effect->Owner()); }));
}

} // namespace Minigames
