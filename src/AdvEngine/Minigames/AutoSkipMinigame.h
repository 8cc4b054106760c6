#pragma once

#include "AdvEngine/Game.h"

namespace Minigames {

class MinigameObserver;

/// Skips its minigame a second after the minigame becomes active, for minigames that a scene only passes through.
class AutoSkipMinigame : public Component {
public:
    /// The observer on the same object when unset.
    Ref<MinigameObserver> Observer;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void HandleActivated(Ref<MinigameObserver> observer);
    Routine DelayedSkip(Ref<MinigameObserver> observer);
};

} // namespace Minigames
