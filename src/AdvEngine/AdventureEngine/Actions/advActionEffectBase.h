#pragma once

#include "AdvEngine/Game.h"

namespace Adv {

class advAction;
class advSpriteState;

/// Something that plays when its action runs and holds the action open until it ends: the finish event of the action
/// waits for it, and a pausing effect also holds the gameplay lock and the action-execution lock meanwhile. An effect
/// plays for its own action, or for any action named like its object.
class advActionEffectBase : public Component {
public:
    enum class SwitchCheckStates : int32_t { On = 0, Off = 1, Both = 2 };
    /// (hidden or shown again, the object, the effect's object).
    using LockObjectHandler = Callback<bool, Ref<SceneObject>, Ref<SceneObject>>;

    /// Raised for every object an effect hides, and again when it shows it.
    static inline StaticEvent<bool, Ref<SceneObject>, Ref<SceneObject>> OnObjectLock;

    /// The effect's object is inactive except while it plays.
    bool DisableInIdle = true;
    bool PauseGameplay = true;
    std::vector<Ref<SceneObject>> HideObjects;
    bool HideGameplayMenu = false;
    /// The action the effect belongs to; also the one that last started it.
    Ref<advAction> Action;
    /// For switch actions: on which new state the effect plays.
    SwitchCheckStates SwitchCheck = SwitchCheckStates::Both;
    bool EffectStarted = false;
    Ref<advSpriteState> spriteState;
    /// Begins on the finish event instead of the executed one, and does not hold the action open.
    bool ExecuteAfterEffect = false;

    void StartEffect(Ref<advAction> action);
    /// Shows the hidden objects again, lets go of the locks and of the action.
    void OnEffectComplete();
    void _OnActionExecuted(Ref<advAction> action);
    void OnActionExecuteFinish(Ref<advAction> action);

protected:
    /// Plays the effect; one that cannot play completes at once.
    virtual void OnActionExecuted(Ref<advAction> action) = 0;
    /// Whether the effect plays for this action at all, beyond the match by action or name.
    virtual bool Accepts(Ref<advAction> action) const;

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    bool Matches(Ref<advAction> action) const;
    void HideObjectsWhilePlaying(bool hide);
};

} // namespace Adv
