/*
 * Makes a grid item fall down its column after a move is broadcast. The broadcast starts one pass,
 * a routine that looks below the item each frame, and a fall it finds is put on the board at once
 * while the picture glides after it. Two flags steer this: one keeps a second pass from starting,
 * the other ignores broadcasts during a glide and until the board has been filled at the start.
 */
#include "AdvEngine/Minigames/Grid/GridGravity.h"

#include "AdvEngine/Minigames/Grid/GridController.h"
#include "AdvEngine/Minigames/Grid/GridItem.h"
#include "AdvEngine/VXEngine/Effects/vxEffect.h"
#include "Engine/Motion/Tween.h"

ENGINE_TYPE(Minigames::GridGravity, Engine::Component, FallBeginEffect, FallEndEffect);

namespace Minigames {

void GridGravity::OnCreate() { bFalling = true; }

void GridGravity::OnFirstFrame() {
    Item = Owner().GetComponent<GridItem>();
    if (!Item) {
        Log::Error("GridGravity: GridItem component are requaired", this);
        return;
    }
    GridItem::OnItemMovedBroadcast.Add(this, &GridGravity::HandleItemMoved);
    StartRoutine(Begin());
}

void GridGravity::OnDestroy() { GridItem::OnItemMovedBroadcast.Remove(this, &GridGravity::HandleItemMoved); }

Routine GridGravity::Begin() {
    // The item places itself at its own first frame: the board is whole one frame later.
    co_await NextFrame();
    bFalling = false;
    HandleItemMoved(nullptr);
}

void GridGravity::HandleItemMoved(Ref<GridItem> /*item*/) {
    if (bFalling) return;
    if (!bNeedUpdate) {
        bNeedUpdate = true;
        StartRoutine(UpdateGravity());
    }
    bNeedUpdate = true;
}

Routine GridGravity::UpdateGravity() {
    int idleFrames = 0;
    while (Item) {
        int x = Item->X;
        int y = 0;
        // The target is row 0 of the same column, and the slide writes back the row it reached:
        // from row 3, with rows 2 and 1 free and row 0 taken, y becomes 1.
        Item->TestMove(Item->X, Item->Y, x, y);
        if (y == Item->Y) {
            ++idleFrames;
        } else {
            idleFrames = 0;
            ExecuteFall(x, y);
        }
        if (idleFrames > 1) break;
        co_await NextFrame();
    }
    bNeedUpdate = false;
}

void GridGravity::ExecuteFall(int x, int y) {
    if (!Item || !Item->controller) return;
    bFalling = true;
    SceneObject& self = Owner();
    Item->controller->MoveItemInGrid(Item, Item->X, Item->Y, x, y);
    // The starting point is read before the item is set on its new cell, because the glide runs
    // from here to the position it has then.
    const Vec3 from = self.Position();
    Item->SetPositionToGrid(x, y);
    Item->SavePosition();
    // A glide still under way would pull the item back toward the cell it left.
    Tweens::Kill(Ref<SceneObject>(&self));
    Tweens::Move(&self, from, Item->controller->TweakingTime, Space::World)
        .From()
        .OnComplete(Callback<>(this, &GridGravity::FallEnded));
    PlayEffect(FallBeginEffect);
}

void GridGravity::FallEnded() {
    bFalling = false;
    PlayEffect(FallEndEffect);
}

void GridGravity::PlayEffect(Ref<VX::vxEffect> effect) {
    if (!effect) return;
    const Ref<VX::vxEffect> made =
        VX::vxEffect::InstantiateEffect(effect, &Owner(), /*bSetPosition=*/true, /*bWorldPositionStays=*/true);
    if (!made) return;
    made->WaitForAnimationContinues(Callback<>(made, [made] { Destroy(&made->Owner()); }));
}

} // namespace Minigames
