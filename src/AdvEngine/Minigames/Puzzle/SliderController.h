#pragma once

#include "AdvEngine/Minigames/Base/MinigameController.h"

#include <vector>

namespace Minigames {

class PuzzleSlider;

/// The slider minigame: solved when every listed slider stands at its target. The board is tested a frame after a
/// slider completes a move or is found at its target, so that sliders that move each other have settled first.
class SliderController : public MinigameController {
public:
    std::vector<Ref<PuzzleSlider>> Sliders;
    /// A skip puts every slider on its target; otherwise the sliders stay where they are.
    bool SetRightPositionsOnSkip = false;

    /// Gives the sliders to the player's hand, or takes them away; no test follows.
    void SetMinigameActive(bool bActive) override;
    void CheckWinState() override;
    Wait OnSkip() override;
    /// The sliders take the hand no more.
    Wait OnWin() override;
    /// Every slider lets go of what it holds before any goes back to its start.
    void OnResetProgress() override;

    /// Subscribed to every slider's move end and right position: while playing, tests the board a frame later.
    void sl_OnMoveEnd(Ref<PuzzleSlider> slider);

protected:
    void OnFirstFrame() override;
    void OnDestroy() override;

    Routine DeleyedCheckForWin();
};

} // namespace Minigames
