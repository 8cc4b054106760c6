#pragma once

#include "AdvEngine/Minigames/Pairs/mgPairsController.h"

namespace Engine {
class Animator;
}

namespace Adv {
class advActionMB;
}

namespace QV1 {

/// The apothecary's memory board: it deals its cards in groups of eight a picture over shuffled places, lifts their
/// covers one after another, and then lets the player pair them. Completing the board, or skipping it, runs Action.
class mgAttomicMemmoryController : public mgPairsController {
public:
    /// The handle's animation; kept for the scene, nothing here plays it.
    Ref<Engine::Animator> ruchkaAnimation;
    Ref<Adv::advActionMB> Action;
    /// Pairs a picture: each picture is on twice as many cards.
    int32_t SameItemsCount = 4;

    /// Deals a new shuffled board, opens the covers one by one, and tests the board once they are all open.
    void MinigameRun() override;
    /// Runs Action, then the skip effect.
    Wait OnSkip() override;

    /// The seconds before card `index` of a deal opens its cover.
    static float CoverDelay(size_t index) { return 1.0f + 0.01f * static_cast<float>(index); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void CheckGameCompleted(Ref<mgPairsController> controller);
    void RunAction();
    Routine CheckAfterCovers(float seconds);
};

} // namespace QV1
