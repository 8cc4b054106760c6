#pragma once

#include "AdvEngine/Minigames/Base/MinigameController.h"

#include <vector>

namespace Minigames {

class Switch;

/// A switch board: solved when every switch that counts stands in its right state. The board is tested a frame after
/// each change, so that a chain of pushed dependents has settled first.
class SwitchController : public MinigameController {
public:
    /// The switches that decide the win.
    std::vector<Ref<Switch>> Switches;
    /// A skip puts every switch with a right state into it; otherwise the board stays as it is.
    bool SetRightStatesOnSkip = false;

    /// Switches the taps on or off; switched on, the board is tested a frame later, as it may have loaded solved.
    void SetMinigameActive(bool bActive) override;
    void CheckWinState() override;
    Wait OnSkip() override;
    /// The switches take no more taps.
    Wait OnWin() override;
    void OnResetProgress() override;

    /// Subscribed to both events of every switch: while playing, tests the board a frame later.
    void sw_OnSwitchStateChanged(Ref<Switch> sw);

protected:
    void OnCreate() override;
    void OnDestroy() override;

    /// Waits a frame, then tests the board. Boards that show what the switches add up to bring that up to date
    /// first.
    virtual Routine DeleyedCheckForWin();
};

} // namespace Minigames
