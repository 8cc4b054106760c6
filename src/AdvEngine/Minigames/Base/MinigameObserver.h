#pragma once

#include "AdvEngine/Game.h"

#include <string>
#include <vector>

namespace VX {
class TimeCounter;
class vxEffect;
} // namespace VX
namespace Adv {
class advAction;
class advActionMB;
} // namespace Adv

namespace Minigames {

class AchievementsBase;
class MinigameController;
class MinigameInstruction;
class MinigameMenuSelector;
class MinigameObserver;
class AHOController;

using MinigameNotificationHandler = Callback<Ref<MinigameObserver>>;

/// The controllers played at one difficulty.
struct DifficultyList {
    std::vector<Ref<MinigameController>> Controllers;
};

/// Stands for one minigame in its scene: its controllers per difficulty, when it becomes playable and when it is
/// won, its difficulty and reset, the win and skip sequences, and the news of all that. The win is saved as the
/// executed flag of its win action.
class MinigameObserver : public Component {
public:
    using MinigameNotificationHandler = Minigames::MinigameNotificationHandler;

    /// First in the win step, before the win action runs.
    Event<Ref<MinigameObserver>> OnBeforeMinigameWin;
    /// Right after the win action ran (also at the end of a skip).
    Event<Ref<MinigameObserver>> OnMinigameWin;
    /// At the end of the win sequence, after the move-on action.
    Event<Ref<MinigameObserver>> OnMinigameWinMoveEnd;
    /// The win was declared by play: the controllers are finished, the win step follows. Not raised on a skip.
    Event<Ref<MinigameObserver>> OnMinigameWinEffect;
    /// A skip began.
    Event<Ref<MinigameObserver>> OnMinigameSkip;
    /// Each time the minigame becomes active: first and after every difficulty change.
    Event<Ref<MinigameObserver>> OnMinigameActivated;
    /// Once, the first time the minigame is active while its win action can run.
    Event<Ref<MinigameObserver>> OnMinigameActivatedAndCanWin;

    /// One list per difficulty: 0 Casual, 1 Hard, 2 Expert.
    std::vector<DifficultyList> Difficulties;
    /// The selected index after clamping.
    int32_t CurrentDifficulty = 0;
    Ref<VX::TimeCounter> mTimeCounter;
    bool IsGameActivated = false;
    /// Set once, the first time the minigame is active while its win action can run.
    bool IsGameActivatedAndCanWin = false;
    /// Its action must be able to run for the minigame to become active; the win action's zone when unset.
    Ref<Adv::advActionMB> MinigameStartAction;
    /// The win action: running it saves the win.
    Ref<Adv::advActionMB> MinigameAction;
    /// Moves the player on at the end of the win sequence.
    Ref<Adv::advActionMB> WinMoveAction;
    /// A further action that must have run before the minigame is won.
    Ref<Adv::advActionMB> ActionToWin;
    Ref<VX::vxEffect> SkipEffect;
    Ref<VX::vxEffect> WinEffect;
    bool UsedInReplay = false;
    /// In single-level mode the minigame becomes active even when its start action cannot run.
    bool AlwaysStartInSingleLevel = false;
    Ref<MinigameInstruction> MinigameInstruct;
    bool bSkipped = false;
    /// The win was declared; a skip sets it too.
    bool bWin = false;
    bool bWinStarted = false;
    /// The win step has run.
    bool bWinEnd = false;
    Ref<MinigameMenuSelector> menuSelector;
    /// Run once at the end of the win sequence.
    Ref<AchievementsBase> MinigameAchievs;

    static inline StaticEvent<std::string> OnMinigameWinHandler;
    static inline StaticEvent<std::string> OnMinigameSkipHandler;
    static inline StaticEvent<Ref<MinigameObserver>> OnBeforeMinigameWinBroadcast;
    static inline StaticEvent<Ref<MinigameObserver>> OnMinigameWinBroadcast;
    static inline StaticEvent<Ref<MinigameObserver>> OnMinigameWinMoveEndBroadcast;

    /// Every live observer, in creation order.
    static const std::vector<Ref<MinigameObserver>>& mObserversList();
    static const std::vector<Ref<MinigameObserver>>& GetObserversList() { return mObserversList(); }
    /// The first observer that is active and winnable, neither won nor skipped; none when no minigame is played.
    static Ref<MinigameObserver> GetActiveObserver();

    /// The controllers of the selected difficulty; empty before one is selected.
    const std::vector<Ref<MinigameController>>& GamesList() const;

    /// The name of the scene the observer belongs to, found once.
    const std::string& SceneName() const;
    bool IsGameActive() const { return IsGameActivated && !bWin && !bSkipped; }
    bool IsGameActiveAndCanWin() const { return IsGameActivatedAndCanWin && !bWin && !bSkipped; }
    /// The win action has run, now or in an earlier visit.
    bool IsMinigameCompleted() const;
    Ref<VX::TimeCounter> GetTimer() const { return mTimeCounter; }
    bool CanActivateMinigame() const;
    bool CanWinMinigame() const;
    /// Any difficulty holds a hidden-object stage controller.
    bool IsAHO() const;
    /// The first hidden-object stage controller of the selected difficulty, or none.
    Ref<AHOController> GetAHOController() const;

    void ActivateMinigame(bool bActivate);
    void DeactivateMinigame();
    void SelectDifficulty(int32_t index);
    /// The difficulty saved for the scene, else for this minigame, else the game's.
    int32_t LoadDifficulty() const;
    /// Plays the active minigame again from its start at another difficulty.
    void ChangeDifficulty(int32_t newIndex);
    /// Puts every active controller back to its start.
    void ResetProgress();

    /// A hidden-object stage is never skipped here; otherwise only a winnable minigame whose win action has not run.
    bool IsSkipAvailable() const;
    void Skip();
    /// The win test: every selected controller solved, and the action to win done.
    void CheckGameStates();
    /// Declares the win once.
    void Win();
    void OnWin();
    void MoveOnWin();
    void CheckAchievements();
    bool AchievementChecked() const;
    void SetAchievementChecked(bool checked);
    /// Ends after two frames in a row during which the actions manager's execution lock stayed off.
    static Routine WaitForUnlockActions();

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override;

    void SetMinigamesActive(bool bActive);
    void OnControllerStateChanged(Ref<MinigameController> controller);
    void OnActionExecuteFinish(Ref<Adv::advAction> action);
    void StartWinSequence();
    size_t ActiveObserversInScene() const;
    /// An instance of `effect` beside the observer and the wait for its animation; none without an effect.
    Wait PlayEffect(Ref<VX::vxEffect> effect);
    Routine DelayedCheck();
    Routine WinSequence();
    Routine SkipSequence();
    /// Observer name + `suffix`, the observer's saved keys.
    std::string Key(const char* suffix) const;

    mutable std::string _SceneName;
    /// Index of the selected list in Difficulties; -1 before one is selected.
    int32_t selected_ = -1;
};

} // namespace Minigames
