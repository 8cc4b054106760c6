#pragma once

#include "AdvEngine/Minigames/Puzzle/SwitchController.h"

#include <vector>

namespace Minigames {

class Switch;

/// The voltage balance: each switch of ForDigSwitches sends its Value to the left side (any state but 0) or to the
/// right (state 0). Two two-digit displays, themselves switches whose states are the digits, show the sums, and the
/// needle leans towards the heavier side. Solved when both sides are equal.
class mgDigitsController : public SwitchController {
public:
    int32_t m_voltage_left = 0;
    int32_t m_voltage_right = 0;
    /// The meter's needle: upright when balanced, turned 90 degrees towards a side that has everything.
    Ref<SceneObject> ArrowRotate;
    /// Tens and units of the left sum, and of the right.
    Ref<Switch> Digit_R_1;
    Ref<Switch> Digit_R_2;
    Ref<Switch> Digit_G_1;
    Ref<Switch> Digit_G_2;
    /// The switches whose values are summed.
    std::vector<Ref<Switch>> ForDigSwitches;
    /// The sums have been worked out once; the win test waits for it.
    bool IsInitialized = false;

    /// While playing: balanced once the sums are known.
    void CheckWinState() override;
    /// The board's skip, then the sums as the skip left them.
    Wait OnSkip() override;
    /// The board's reset moves the switches silently: the sums follow it.
    void OnResetProgress() override;

    void RecalculateVoltage();
    void DigitsVisual();
    void ArrowVisual();
    /// Subscribed to both events of every switch while enabled: the sums, displays and needle, then the delayed test.
    void sw_OnSwitchStateChanged(Ref<Switch> sw);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnFirstFrame() override;
    /// The sums again just before the test: at the first frame the switches may not have loaded their states yet.
    Routine DeleyedCheckForWin() override;

private:
    /// Sums, displays and needle, from the switches as they stand.
    void Refresh();
    void CheckData();
    void ShowSum(int32_t sum, const Ref<Switch>& tens, const Ref<Switch>& units);
};

} // namespace Minigames
