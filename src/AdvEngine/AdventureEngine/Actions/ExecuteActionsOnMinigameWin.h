#pragma once

#include "AdvEngine/Game.h"

namespace Minigames {
class MinigameObserver;
}

namespace Adv {

class advActionMB;

/// Runs zones the first time its minigame is won or skipped.
class ExecuteActionsOnMinigameWin : public Component {
public:
    std::vector<Ref<advActionMB>> Actions;
    Ref<Minigames::MinigameObserver> observer;
    bool bExecuted = false;

private:
    void OnFirstFrame() override;
    void OnDestroy() override;
    void HandleMinigameEnd(Ref<Minigames::MinigameObserver> endedObserver);
};

} // namespace Adv
