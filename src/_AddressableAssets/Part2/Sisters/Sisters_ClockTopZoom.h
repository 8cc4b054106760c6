#pragma once

#include "AdvEngine/Game.h"

namespace Adv {
class advAction;
class advActionMB;
} // namespace Adv

namespace Minigames {
class mgRotationItem;
}

namespace QV1 {

/// The wall clock by the stove: once its glass is open, its two hands turn, and set to the hour the sisters kept they
/// run the clock's final action. While that action can run, a hint points at the clock face.
class Sisters_ClockTopZoom : public Component {
public:
    Ref<Minigames::mgRotationItem> HourArrow;
    Ref<Minigames::mgRotationItem> MinuteArrow;
    /// Opens the glass; the hands turn only once it has run.
    Ref<advActionMB> OpenClockAction;
    /// Run whenever both hands stand at their targets.
    Ref<advActionMB> FinalAction;
    /// Where a hint points while the final action can run.
    Ref<SceneObject> SetTimeHint;
    /// The final action has been asked for; keeps the play-through from asking again at start.
    bool FinalActionExecuteStarted = false;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFirstFrame() override;

    void EnableHands();
    void CheckCompleted();
    void HandleAction(Ref<advAction> action);
    void HandleRotateEnd(Ref<Minigames::mgRotationItem> hand);
    bool HandleHintRequest();
};

} // namespace QV1
