/*
 * Shows a take or put mark over a swap item while the gamepad cursor is on it. Hover reports reach
 * ZoneOver, which checks the input, the item and the controller's selection before it picks a
 * mark. Selection, swap, activation and gameplay lock events only reset the hover, so the mark is
 * chosen in one place.
 */
#include "AdvEngine/Minigames/Swap/SwapObject_Gamepad.h"

#include "AdvEngine/Minigames/Swap/SwapObject.h"
#include "AdvEngine/Minigames/Swap/SwapObjectsController.h"
#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/Input/ClickableObject.h"
#include "AdvEngine/VXEngine/Input/DragableObject.h"
#include "AdvEngine/VXEngine/Input/Gamepad/GamepadManager.h"
#include "AdvEngine/VXEngine/Input/GestureManager.h"

ENGINE_TYPE(Minigames::SwapObject_Gamepad, Minigames::GamepadInputMarks, TakeIconPrefab, PutIconPrefab, OverZone,
            SwapController);

namespace Minigames {

void SwapObject_Gamepad::OnCreate() {
    MyDragable = Owner().GetComponent<DragableObject>();
    MySwapItem = Owner().GetComponent<SwapObject>();
}

// The hover zone shows with the pad; the component itself stays on under touch, answering no hover.
void SwapObject_Gamepad::OnGamepadActivate(bool bActive) {
    // The comparison avoids switching a zone that is already in the wanted state.
    if (OverZone && OverZone->Owner().IsActiveSelf() != bActive) OverZone->Owner().SetActive(bActive);
}

void SwapObject_Gamepad::OnEnable() { Subscribe(true); }

void SwapObject_Gamepad::OnDisable() { Subscribe(false); }

// An item that is only tapped has no drag component: its click component tells the hover then.
Ref<GestureObjectBase> SwapObject_Gamepad::HoverSource() const {
    if (OverZone) return OverZone;
    if (MyDragable) return MyDragable;
    return Owner().GetComponent<ClickableObject>();
}

// Each Add here has its Remove below, so a handler added to one list must be added to the other.
// Apart from the item's own activation, these events are static: a selection made under another
// controller refreshes this hover too.
void SwapObject_Gamepad::Subscribe(bool subscribe) {
    FollowHover(subscribe);
    if (subscribe) {
        if (MySwapItem) MySwapItem->OnItemActivate.Add(this, &SwapObject_Gamepad::OnItemActivate);
        SwapObject::OnItemSelected.Add(this, &SwapObject_Gamepad::OnItemSelection);
        SwapObject::OnItemUnselected.Add(this, &SwapObject_Gamepad::OnItemSelection);
        SwapObjectsController::OnItemsSwapStart.Add(this, &SwapObject_Gamepad::OnItemsSwapStart);
        SwapObjectsController::OnItemSwaped.Add(this, &SwapObject_Gamepad::OnItemSelection);
        GameManager::OnLockGameplay.Add(this, &SwapObject_Gamepad::OnLockGameplay);
        return;
    }
    if (MySwapItem) MySwapItem->OnItemActivate.Remove(this, &SwapObject_Gamepad::OnItemActivate);
    SwapObject::OnItemSelected.Remove(this, &SwapObject_Gamepad::OnItemSelection);
    SwapObject::OnItemUnselected.Remove(this, &SwapObject_Gamepad::OnItemSelection);
    SwapObjectsController::OnItemsSwapStart.Remove(this, &SwapObject_Gamepad::OnItemsSwapStart);
    SwapObjectsController::OnItemSwaped.Remove(this, &SwapObject_Gamepad::OnItemSelection);
    GameManager::OnLockGameplay.Remove(this, &SwapObject_Gamepad::OnLockGameplay);
}

void SwapObject_Gamepad::RefreshHover() {
    if (const Ref<GestureManager> gestures = GestureManager::IfExists()) gestures->ResetMouseOver();
}

// Answers true only when the pad is enabled and the item is both unlocked and active. Leaving
// gives the same answer as entering but shows no mark.
bool SwapObject_Gamepad::ZoneOver(Ref<GestureObjectBase> /*obj*/, bool bOver) {
    // While gameplay is locked the cursor enters nothing, but a mark already shown still goes when it leaves.
    if (bOver) {
        const Ref<GameManager> game = GameManager::Instance();
        if (game && game->IsGameplayLocked()) return false;
    }
    // The old mark goes before a new one may be made, so repeated enters never leave two.
    RemoveMark(OverIcon);
    bool answer = false;
    if (GamepadManager::IsEnabled() && MySwapItem && !MySwapItem->IsLocked()) {
        answer = MySwapItem->IsActive();
        if (answer && bOver) {
            if (!SwapController) {
                Log::Error("SwapObject_Gamepad:: OnTake: SwapController == null", this);
            } else {
                // The mark reflects the selection at the moment of entry: with nothing chosen it
                // is the take mark, with any item chosen the put mark, even over the chosen item
                // itself.
                const Ref<GamepadZoneIcon> mark = SwapController->SelectedItem() ? PutIconPrefab : TakeIconPrefab;
                OverIcon = ShowMark(mark, Owner().Parent());
            }
        }
    }
    IsOver = bOver;
    return answer;
}

} // namespace Minigames
