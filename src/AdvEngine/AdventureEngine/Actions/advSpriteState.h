#pragma once

#include "AdvEngine/AdventureEngine/Actions/advAction.h"

namespace Engine {
class AudioSource;
}

namespace Adv {

/// Shows its object exactly while all its dependencies hold, re-evaluated after every finished action. While an
/// effect hides the object, its visibility stays as the effect left it.
class advSpriteState : public Component {
public:
    /// Every dependency holds; an empty list always does.
    bool IsVisible() const;
    bool GetVisible() const { return IsVisible(); }
    /// Shows or hides the object by the rule, with its sound.
    void UpdateVisibleState();
    std::vector<advAction::advActionDependency>& ActionDependencies() { return _actionDependencies; }
    const std::vector<advAction::advActionDependency>& ActionDependencies() const { return _actionDependencies; }

    /// An effect of this object plays for an action.
    bool VisibleDuringEffect = false;
    float Delay = 0;
    Ref<AudioSource> sound;
    bool LastIsVisible = false;
    /// Stay visible whatever the rule says, until the next finished action.
    bool bTemporaryVisible = false;
    /// The effect that hides this object now.
    Ref<SceneObject> Locker;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override;
    void HandleActionFinish(Ref<advAction> action);
    void HandleObjectLock(bool bLock, Ref<SceneObject> lockObject, Ref<SceneObject> locker);
    Routine UpdateLater(float seconds);

    std::vector<advAction::advActionDependency> _actionDependencies;
};

} // namespace Adv
