#pragma once

#include "AdvEngine/Game.h"

namespace Adv {
class advAction;
}

namespace QV1 {

/// Turns the room's guided help on or off by the state of one switch action, so that the scene's sprite states and
/// zones follow the player's answer. The scene binds its two methods.
class TuturialSwitch : public Component {
public:
    Ref<Adv::advAction> TutorialSwitchAction;

    /// The action not executed: guided help on.
    void TutorialOn();
    /// The action executed: guided help off.
    void TutorialOff();

private:
    void OnFirstFrame() override;
    void Apply(bool executed);
};

} // namespace QV1
