#pragma once

#include "AdvEngine/Game.h"

#include <string>
#include <vector>

namespace VX {
class TimeCounter;
}
namespace Adv {
class advActionMB;
}

namespace Minigames {

class advAHOController;

/// Stands for one minigame in its scene: its controllers, its win and the news of it.
class MinigameObserver : public Component {
public:
    /// Raised on every win, also one that follows a skip, after the minigame's action has run.
    static inline StaticEvent<Ref<MinigameObserver>> OnMinigameWinBroadcast;
    /// This minigame was won (also at the end of a skip), right after its action ran.
    Event<Ref<MinigameObserver>> OnMinigameWin;
    /// A skip of this minigame began.
    Event<Ref<MinigameObserver>> OnMinigameSkip;

    /// The controllers of one difficulty.
    struct DifficultyList {
        std::vector<Ref<Component>> Controllers;
    };

    std::vector<DifficultyList> Difficulties;
    Ref<VX::TimeCounter> mTimeCounter;
    Ref<Adv::advActionMB> MinigameAction;
    bool UsedInReplay = false;
    bool bSkipped = false;
    /// The minigame has been activated and its win may now run.
    bool bActivated = false;
    bool bWinnable = false;
    bool bWon = false;

    /// Raised when a win's closing sequence has ended and the minigame has moved on.
    static inline StaticEvent<Ref<MinigameObserver>> OnMinigameWinMoveEndBroadcast;

    /// The name of the top object of the observer's scene, found once.
    const std::string& SceneName() const;
    /// The first action-driven hidden-object controller of any difficulty, or none.
    Ref<advAHOController> GetAHOController() const;
    bool IsAHO() const { return bool(GetAHOController()); }

    /// Every live observer, in creation order.
    static const std::vector<Ref<MinigameObserver>>& mObserversList();
    /// The first observer that is activated and winnable, neither won nor skipped; none when no minigame runs.
    static Ref<MinigameObserver> GetActiveObserver();

    /// Declares the win once: the win action runs and the win events follow.
    void Win();
    /// Skips once: the win action's missing dependencies run, the skip is told, then the win follows.
    void Skip();

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnWin();

    mutable std::string _SceneName;
};

} // namespace Minigames
