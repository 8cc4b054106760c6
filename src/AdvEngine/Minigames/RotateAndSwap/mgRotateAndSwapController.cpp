/*
 * Joins a rotation board and a swap board whose pieces carry both an mgRotationItem and an
 * mgSwapItem. The end of a turn or a swap leads to CheckCompleted, which looks at the other half
 * of the same piece and calls Complete only when both are right. CheckAtStart runs the same tests
 * once over both lists, without effects. OnItemsSwaped separately exchanges the rotation places of
 * two swapped pieces.
 */
#include "AdvEngine/Minigames/RotateAndSwap/mgRotateAndSwapController.h"

#include "AdvEngine/Minigames/Rotation/mgRotationController.h"
#include "AdvEngine/Minigames/Rotation/mgRotationItem.h"
#include "AdvEngine/Minigames/Swap/mgSwapController.h"
#include "AdvEngine/Minigames/Swap/mgSwapItem.h"
#include "AdvEngine/VXEngine/Effects/vxEffect.h"

ENGINE_TYPE(QV1::mgRotateAndSwapController, Engine::Component, RotationController, SwapController,
            AllowRotateAndSwapAlways, ItemPlacedEffect);

namespace QV1 {

using Minigames::mgRotationItem;
using Minigames::mgSwapItem;
using Minigames::SwapObject;

void mgRotateAndSwapController::OnCreate() {
    if (RotationController) {
        // With these flags set, being right in one way alone does not lock a piece; the decision
        // is left to Complete.
        RotationController->AllowRotateAlways = true;
        for (const Ref<mgRotationItem>& item : RotationController->Items) {
            if (item) item->AllowRotateAlways = true;
        }
    }
    if (SwapController) SwapController->AllowSwapAlways = true;
}

void mgRotateAndSwapController::OnEnable() {
    // These events belong to the classes, not to the two controllers referenced here, so the
    // handlers must come off again in OnDisable.
    Minigames::SwapObjectsController::OnItemSwaped.Add(this, &mgRotateAndSwapController::OnItemSwaped);
    Minigames::SwapObjectsController::OnItemsSwaped.Add(this, &mgRotateAndSwapController::OnItemsSwaped);
    mgRotationItem::OnRotateEndBroadcast.Add(this, &mgRotateAndSwapController::OnItemRotateEnd);
}

void mgRotateAndSwapController::OnDisable() {
    Minigames::SwapObjectsController::OnItemSwaped.Remove(this, &mgRotateAndSwapController::OnItemSwaped);
    Minigames::SwapObjectsController::OnItemsSwaped.Remove(this, &mgRotateAndSwapController::OnItemsSwaped);
    mgRotationItem::OnRotateEndBroadcast.Remove(this, &mgRotateAndSwapController::OnItemRotateEnd);
}

void mgRotateAndSwapController::OnFirstFrame() { StartRoutine(CheckAtStart()); }

// Two frames: both controllers and their items have settled what they load.
Routine mgRotateAndSwapController::CheckAtStart() {
    co_await NextFrame();
    co_await NextFrame();
    if (!SwapController) Log::Error("mgRotateAndSwapController: SwapController == null!", this);
    if (!RotationController) {
        Log::Error("mgRotateAndSwapController: RotationController == null!", this);
        co_return;
    }
    // A missing swap controller skips only this pass; the rotation pass below still runs.
    if (SwapController) {
        // The loop walks a copy, so a change to the controller's list during the checks cannot
        // upset it.
        for (const Ref<SwapObject>& item : std::vector(SwapController->Items)) {
            if (const Ref<mgSwapItem> swap = item.As<mgSwapItem>()) CheckCompleted(swap, /*bInit=*/true);
        }
    }
    // A piece right both ways was already handled in the swap pass; at start-up this merely
    // repeats its lock.
    for (const Ref<mgRotationItem>& item : std::vector(RotationController->Items)) {
        if (item) CheckCompleted(item, /*bInit=*/true);
    }
}

// Entered from the rotation side; the overload below enters from the swap side. Whichever half
// comes right last finds the other already completed and triggers Complete.
void mgRotateAndSwapController::CheckCompleted(Ref<mgRotationItem> item, bool bInit) {
    if (!item->IsCompleted()) return;
    const Ref<mgSwapItem> swap = item->Owner().GetComponent<mgSwapItem>();
    if (!swap) {
        // A piece without its other half can never complete, so it is reported, but only once the
        // half it has is right.
        Log::Error("CheckItemLock: mgSwapItem component not found in item !" + item->Owner().Name(), this);
        return;
    }
    if (!swap->IsCompleted()) return;
    Complete(item, swap, bInit);
}

void mgRotateAndSwapController::CheckCompleted(Ref<mgSwapItem> item, bool bInit) {
    if (!item->IsCompleted()) return;
    const Ref<mgRotationItem> rotation = item->Owner().GetComponent<mgRotationItem>();
    if (!rotation) {
        Log::Error("CheckItemLock: mgRotationItem component not found in item !" + item->Owner().Name(), this);
        return;
    }
    if (!rotation->IsCompleted()) return;
    Complete(rotation, item, bInit);
}

void mgRotateAndSwapController::Complete(Ref<mgRotationItem> rotation, Ref<mgSwapItem> swap, bool bInit) {
    if (!AllowRotateAndSwapAlways) {
        rotation->SetIsActive(false);
        swap->SetItemEnabled(false);
    }
    // Pieces found right at start-up are locked silently.
    if (bInit) return;
    const Ref<VX::vxEffect> effect = rotation->ShowEffect(ItemPlacedEffect);
    // The callback holds the shown effect and destroys its object when the wait ends, so played
    // effects do not pile up on the board.
    if (effect) effect->WaitForAnimationContinues(Callback<>(effect, [effect] { Destroy(&effect->Owner()); }));
}

// A piece that is turned is no longer chosen for an exchange: the swap controller forgets it too, or the next tap
// would exchange it though it no longer looks chosen.
void mgRotateAndSwapController::OnItemRotateEnd(Ref<mgRotationItem> item) {
    if (const Ref<mgSwapItem> swap = item->Owner().GetComponent<mgSwapItem>()) {
        const Ref<Minigames::SwapObjectsController> controller = swap->SwapController();
        // The controller is told only if this very piece is its choice; otherwise just the piece's
        // own mark is cleared and another chosen piece stays chosen.
        if (controller && controller->SelectedItem() == Ref<SwapObject>(swap)) {
            controller->ItemUnselect(swap);
        } else {
            swap->SetSelected(false);
        }
    }
    CheckCompleted(item, /*bInit=*/false);
}

void mgRotateAndSwapController::OnItemSwaped(Ref<SwapObject> item) {
    // A swapped object that is not an mgSwapItem is ignored.
    if (const Ref<mgSwapItem> swap = item.As<mgSwapItem>()) CheckCompleted(swap, /*bInit=*/false);
}

// Every lookup is done before anything is written, so a missing component or place leaves both
// pieces with the places they had.
void mgRotateAndSwapController::OnItemsSwaped(Ref<SwapObject> item1, Ref<SwapObject> item2) {
    const Ref<mgRotationItem> rotation1 = item1->Owner().GetComponent<mgRotationItem>();
    if (!rotation1) {
        Log::Error("OnItemSwaped: mgRotationItem component not found in item !" + item1->Owner().Name(), this);
        return;
    }
    const Ref<mgRotationItem> rotation2 = item2->Owner().GetComponent<mgRotationItem>();
    if (!rotation2) {
        Log::Error("OnItemSwaped: mgRotationItem component not found in item !" + item2->Owner().Name(), this);
        return;
    }
    const Ref<Minigames::mgRotationItemPlace> place1 = rotation1->Place();
    if (!place1) {
        Log::Error("OnItemSwaped: Place == null in mgRotationItem !" + item1->Owner().Name(), this);
        return;
    }
    const Ref<Minigames::mgRotationItemPlace> place2 = rotation2->Place();
    if (!place2) {
        Log::Error("OnItemSwaped: Place == null in mgRotationItem !" + item2->Owner().Name(), this);
        return;
    }
    // Both places were read above: if piece 1 held place A and piece 2 place B, they now hold B
    // and A. Reading place 2 only after the first write could put both on one place.
    rotation1->SetPlace(place2);
    rotation2->SetPlace(place1);
}

} // namespace QV1
