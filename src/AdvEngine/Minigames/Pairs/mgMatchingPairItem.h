#pragma once

#include "AdvEngine/Minigames/Pairs/mgPair.h"

namespace Minigames {

/// A card already placed in the scene, whose picture stays in sight: the player picks two that match. Its picture
/// shows again after every close and goes as soon as it completes.
class mgMatchingPairItem : public mgPair {
public:
    /// The card's matching type.
    int32_t logic_type = 0;

    Wait ComleteItem() override;

protected:
    void OnItemClosed() override { SetPictureVisible(true); }
};

} // namespace Minigames
