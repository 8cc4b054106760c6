#pragma once

#include "AdvEngine/Minigames/Puzzle/SwitchController.h"

namespace QV1 {

/// The burial vault's switch board: on activation every switch is brought into line with its action, which the story
/// may have run meanwhile.
class MothersBurialController : public SwitchController {
public:
    void SetMinigameActive(bool bActive) override;
    /// The switches go back to their start, and their actions with them, so that a reload does not put them right
    /// again.
    void OnResetProgress() override;

private:
    template <class Action> void ForEachBurialSwitch(Action action);
};

} // namespace QV1
