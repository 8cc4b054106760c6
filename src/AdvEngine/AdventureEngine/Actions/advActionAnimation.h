#pragma once

#include "AdvEngine/AdventureEngine/Actions/advActionEffectBase.h"

namespace Engine {
class Animator;
}

namespace Adv {

class advActionMB;

/// An effect that fires a trigger of its object's animator and ends when the animation it leads to has played.
class advActionAnimation : public advActionEffectBase {
public:
    advActionAnimation();

    int32_t Animator_ExecuteID = 0;
    Ref<Animator> anim;
    /// The animator is off until the action runs; an object whose action has already run is hidden from the start.
    bool ControllAnimAtStart = false;
    /// Its action becomes the effect's action.
    Ref<advActionMB> ActionMB;
    /// The trigger to fire; empty means "Execute".
    std::string TriggerName;
    int32_t TriggerID = 0;

protected:
    void OnActionExecuted(Ref<advAction> action) override;
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    void RestartSpriteAnimators();
    Routine WaitForAnimationEnd();
};

} // namespace Adv
