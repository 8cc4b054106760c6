/*
 * Moves a rail block between the board and its pile and keeps the pile's count true. Lifting a
 * block takes it off the pile's list; a drop outside the grid, a refused move or the state action
 * sends it back through PlaceToGroup, which ends in OnPlacedToGroup. Blocks that start off the
 * board join their pile one frame after the first.
 */
#include "_AddressableAssets/Part3/Mothers/Rail.h"

#include "AdvEngine/AdventureEngine/Actions/advActionMB.h"
#include "AdvEngine/AdventureEngine/Actions/advActionsManager.h"
#include "AdvEngine/Minigames/Grid/GridItemComposite.h"
#include "Engine/Motion/Tween.h"
#include "_AddressableAssets/Part3/Mothers/RailGroup.h"

ENGINE_TYPE(QV1::Rail, Engine::Component, group, StateAction, gridItem, dragItem);

namespace QV1 {

/// Seconds of the slide back to the pile.
constexpr float kSlideSeconds = 0.2f;

void Rail::OnCreate() {
    // Set here, before OnEnable subscribes to both items; a reference assigned beforehand is kept.
    if (!gridItem) gridItem = Owner().GetComponent<GridItemComposite>();
    if (!dragItem) dragItem = Owner().GetComponent<DragableObject>();
}

void Rail::OnFirstFrame() { StartRoutine(PlaceOffGridBlock()); }

void Rail::OnEnable() {
    if (gridItem) {
        gridItem->OnItemOutsideGrid.Add(this, &Rail::OnItemOutsideGrid);
        gridItem->OnItemWrongMove.Add(this, &Rail::OnItemWrongMove);
    }
    if (dragItem) {
        dragItem->OnDragStart.Add(this, &Rail::OnDragStart);
        dragItem->OnDragEnd.Add(this, &Rail::OnDragEnd);
    }
    // OnDisable leaves this subscription in place, so without the flag a second enabling would add
    // the handler again.
    if (subscribedToActions) return;
    advActionsManager::OnActionExecute.Add(this, &Rail::OnActionExecute);
    subscribedToActions = true;
}

void Rail::OnDisable() {
    if (gridItem) {
        gridItem->OnItemOutsideGrid.Remove(this, &Rail::OnItemOutsideGrid);
        gridItem->OnItemWrongMove.Remove(this, &Rail::OnItemWrongMove);
    }
    if (dragItem) {
        dragItem->OnDragStart.Remove(this, &Rail::OnDragStart);
        dragItem->OnDragEnd.Remove(this, &Rail::OnDragEnd);
    }
}

void Rail::OnDestroy() { advActionsManager::OnActionExecute.Remove(this, &Rail::OnActionExecute); }

Routine Rail::PlaceOffGridBlock() {
    co_await NextFrame();
    if (gridItem && !gridItem->bInGrid) PlaceToGroup(true);
}

void Rail::PlaceToGroup(bool atStart) {
    if (!group) return;
    Vec3 target = group->Owner().Position();
    // Takes the pile's x and y but puts the block at depth 0, whatever the pile's own depth.
    target.z = 0;
    if (atStart) {
        Owner().SetPosition(target);
        OnPlacedToGroup();
        return;
    }
    // The block is counted when the slide ends, not when it starts, so the label changes as it
    // arrives.
    Tweens::Move(&Owner(), target, kSlideSeconds).OnComplete(Callback<>(this, &Rail::OnPlacedToGroup));
}

void Rail::OnPlacedToGroup() {
    if (group) group->Add(this);
}

bool Rail::OnItemOutsideGrid(Ref<GridItem> /*item*/, Ref<DropZone> /*zone*/) {
    PlaceToGroup(false);
    return true;
}

void Rail::OnItemWrongMove(Ref<GridItem> /*item*/) {
    // A block still in the grid after a refused move stays there and is not sent to the pile.
    if (!gridItem || gridItem->bInGrid) return;
    // Cleared before the slide, so that a drag end coming after this doesn't count the block on
    // the pile at once; the slide's end does that.
    if (dragItem) dragItem->ReturnBackOnce = false;
    PlaceToGroup(false);
}

void Rail::OnDragStart(Ref<DragableObject> /*obj*/) {
    // A block lifted from the board is not on the list, so the pile is left alone.
    if (group && group->IsInGroup(this)) group->Remove(this);
}

void Rail::OnDragEnd(Ref<DragableObject> /*obj*/) {
    // Dropped off every zone, a block lifted from its pile goes back where it was taken: onto the pile.
    if (gridItem && !gridItem->bInGrid && dragItem && dragItem->ReturnBackOnce) OnPlacedToGroup();
}

void Rail::OnActionExecute(Ref<advAction> action) {
    // The manager reports other actions too; just the one held by this block's zone counts.
    if (!StateAction || action != StateAction->Action()) return;
    // Placed without a slide. A block already on the pile is not counted twice, since the group
    // refuses duplicates.
    PlaceToGroup(true);
}

} // namespace QV1
