#pragma once

#include "AdvEngine/Game.h"

namespace Adv {
class advActionMB;
}
namespace Minigames {
class MinigameObserver;
class Switch;
} // namespace Minigames

namespace QV1 {

/// Ties a switch of the burial vault to a switch action, whose executed mark follows whether the switch stands right,
/// so the story can read the vault through its actions. At the win every action is left executed.
class Mothers_Burial_Switch : public Component {
public:
    Ref<Switch> _switch;
    Ref<advActionMB> Action;
    Ref<MinigameObserver> observer;

    /// An executed action puts the switch right; then the action runs once if the two still disagree.
    void CheckSwitchState();
    /// Runs the action once when its mark disagrees with the switch, leaving the switch as it is.
    void FollowSwitch();
    /// Sets the action's mark to the switch's state without running it: for a reset, while the observer changes
    /// boards and must not see actions run.
    void MarkSwitch();

protected:
    void OnFirstFrame() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    /// The switch on the same object, looked up afresh.
    Ref<Switch> GetSwitch();
    bool ActionExecuted() const;
    void RunAction();
    void OnSwitchRightState(Ref<Switch> sw);
    void OnSwitchStateChanged(Ref<Switch> sw);
    void OnBeforeMinigameWin(Ref<MinigameObserver> obs);
};

} // namespace QV1
