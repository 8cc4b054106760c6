/*
 * Hides the card's picture once completion has begun, without waiting for the hide effect.
 */
#include "AdvEngine/Minigames/Pairs/mgMatchingPairItem.h"

ENGINE_TYPE(Minigames::mgMatchingPairItem, Minigames::mgPair, logic_type);

namespace Minigames {

Wait mgMatchingPairItem::ComleteItem() {
    Wait wait = mgPair::ComleteItem();
    SetPictureVisible(false);
    return wait;
}

} // namespace Minigames
