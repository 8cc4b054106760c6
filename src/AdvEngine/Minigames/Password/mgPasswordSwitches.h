#pragma once

#include "AdvEngine/Minigames/Password/mgPassword.h"

namespace Minigames {

class Switch;
class SwitchController;

/// A code entry with a switch board behind its keys: a wrong code, or the reset key, turns the lit switches off again
/// after a short pause.
class mgPasswordSwitches : public mgPassword {
public:
    /// Played once under the board when it turns off.
    Ref<VX::vxEffect> OnWrongEffect;
    /// Played at each switch it turns off.
    Ref<VX::vxEffect> OnWrongEffect_EachSwitch;
    float TurnOffTime = 0.5f;
    /// Taken at creation: the board on the same object, and its switches.
    Ref<SwitchController> switchController;
    std::vector<Ref<Switch>> Switches;

    /// Also puts out a board that comes back lit: its switches are saved, its entry is not.
    void SetMinigameActive(bool bActive) override;
    void ResetCode() override;
    bool CheckWictory() override;

protected:
    void OnCreate() override;

private:
    void TurnOff();
    Routine PutOutLeftLit();
};

} // namespace Minigames
