#pragma once

#include "AdvEngine/Minigames/Swap/SwapObject.h"
#include "AdvEngine/Minigames/Swap/SwapObjectPlace.h"
#include "AdvEngine/Minigames/Swap/SwapObject_Gamepad.h"
#include "AdvEngine/Minigames/Swap/SwapObjectsPlacement.h"

namespace Minigames {

/// A piece of the swap minigame: it is completed while it rests on its own target place, where it shows its placed
/// effect, and may lock itself there.
class mgSwapItem : public SwapObject {
public:
    /// Its own place; an item without one always counts as completed.
    Ref<SwapObjectPlace> TargetPlace;
    /// When false, the item becomes inactive once it is home.
    bool AllowSwapAlways = true;
    /// Shown at the item while it rests on its target place.
    Ref<VX::vxEffect> ItemPlacedEffect;
    Ref<VX::vxEffect> PlacedEffectCreated;

    bool CheckCompleted() override;
    void OnPlaceChanged() override;
};

/// A place of the swap minigame.
class mgSwapItemPlace : public SwapObjectPlace {};

/// The swap minigame's placement, for pieces put in from the inventory.
class mgSwapItemsPlacement : public SwapObjectsPlacement {};

/// The gamepad's marks over a piece of the swap minigame.
class mgSwapItem_Gamepad : public SwapObject_Gamepad {};

} // namespace Minigames
