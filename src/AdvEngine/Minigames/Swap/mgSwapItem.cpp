/*
 * Decides when a piece of the swap minigame is home, locks it there if wanted, and shows its
 * effect; the other types add nothing to their bases.
 */
#include "AdvEngine/Minigames/Swap/mgSwapItem.h"

#include "AdvEngine/VXEngine/Effects/vxEffect.h"

ENGINE_TYPE(Minigames::mgSwapItem, Minigames::SwapObject, TargetPlace, AllowSwapAlways, ItemPlacedEffect);
ENGINE_TYPE(Minigames::mgSwapItemPlace, Minigames::SwapObjectPlace);
ENGINE_TYPE(Minigames::mgSwapItemsPlacement, Minigames::SwapObjectsPlacement);
ENGINE_TYPE(Minigames::mgSwapItem_Gamepad, Minigames::SwapObject_Gamepad);

namespace Minigames {

bool mgSwapItem::CheckCompleted() {
    if (TargetPlace) {
        SetIsCompleted(Place() == TargetPlace);
        if (!IsCompleted()) return false;
    } else {
        SetIsCompleted(true);
    }
    // With a target set, this is reached only when the item rests on it, so a misplaced item is
    // not locked here.
    if (TargetPlace && !AllowSwapAlways) SetIsActive(false);
    return IsCompleted();
}

void mgSwapItem::OnPlaceChanged() {
    SwapObject::OnPlaceChanged();
    // The old effect goes first, so repeated moves do not pile up effects.
    if (const Ref<vxEffect> shown = std::exchange(PlacedEffectCreated, nullptr)) Destroy(&shown->Owner());
    if (IsCompleted()) PlacedEffectCreated = ShowEffect(ItemPlacedEffect);
}

} // namespace Minigames
