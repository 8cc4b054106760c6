#include "AdvEngine/Minigames/Swap/mgSwapController.h"

#include "AdvEngine/Minigames/Swap/mgSwapItem.h"

#include <algorithm>

ENGINE_TYPE(Minigames::mgSwapController, Minigames::SwapObjectsController, SetRightPositionsOnSkip);

namespace Minigames {

void mgSwapController::CheckWinState() {
    if (!IsActive()) return;
    // The flags as the items last worked them out; an unset entry of the list does not hold the board back.
    SetWinState(std::ranges::all_of(Items, [](const Ref<SwapObject>& item) { return !item || item->IsCompleted(); }));
}

Wait mgSwapController::OnSkip() {
    for (const Ref<SwapObject>& entry : Items) {
        const Ref<mgSwapItem> item = entry.As<mgSwapItem>();
        if (!item) continue;
        item->SetPlace(item->TargetPlace);
        item->SavePlace();
    }
    SeparateSharedPlaces();
    return SwapObjectsController::OnSkip();
}

Wait mgSwapController::OnWin() { return SwapObjectsController::OnWin(); }

} // namespace Minigames
