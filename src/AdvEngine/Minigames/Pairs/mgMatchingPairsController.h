#pragma once

#include "AdvEngine/Minigames/Pairs/mgPairsController.h"

namespace Minigames {

class mgMatchingPairItem;

/// Pairs of cards already placed in the scene, their pictures in sight: the player picks two that match. The cards
/// are the scene's own, so a reset closes the open ones and keeps them all; the places, one a card by index, are put
/// away as the game runs.
class mgMatchingPairsController : public mgPairsController {
public:
    std::vector<Ref<mgMatchingPairItem>> game_items;

    /// Prepares and unlocks every card, with its own type, puts away its place, and tests the board.
    void MinigameRun() override;
    /// Closes the open cards and forgets them; every card stays, and saved completions too.
    void OnResetProgress() override;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override;

private:
    /// Pictures stay in sight after a mismatch.
    void ShowMismatched(Ref<mgPair> first, Ref<mgPair> second, bool matched);
};

} // namespace Minigames
