#pragma once

#include "AdvEngine/Game.h"

namespace VX {
class DragableObject;
}

namespace Adv {

class advAction;

/// A scene zone bound to one action: code (and, in a later form, the player's taps and drops) runs the action
/// through it.
class advActionMB : public Engine::Component {
public:
    /// Every zone from its creation to its destruction, in the order they were made.
    static const std::vector<Ref<advActionMB>>& mActionsMBList() { return *zones; }

    Ref<advAction> Action() const { return action_; }
    void SetAction(Ref<advAction> action) { action_ = action; }

    /// Runs the action now, or once the actions manager's execution lock is let go.
    void Execute();
    /// Runs the action now, if it can run.
    void _Execute();
    /// An action is bound, the zone is not switched off for replays while one runs, and the action can run.
    bool CanExecute() const;
    /// The zone's answer to an item dropped on it that it does not take: the wrong-item hint and its effect.
    void OnWrongItemUse(Ref<DragableObject> dragable);

    /// Zones switched off while a single level is replayed.
    bool bDisableInSingleLevelMode = false;

private:
    void OnCreate() override;
    void OnDestroy() override;
    /// The zone's audio source, through the sound manager, and its sound components.
    void PlaySounds();

    Ref<advAction> action_;
    static inline RunStatic<std::vector<Ref<advActionMB>>> zones;
};

} // namespace Adv
