#pragma once

#include "AdvEngine/Game.h"

namespace VX {
class vxEffect;
}

namespace Minigames {

class MinigameController;

/// Where one controller's puzzle stands. 1 and 2 are never used.
enum class MinigameState : int32_t { NotStarted = 0, Started = 3, TryFinish = 4, Finished = 5, Undefined = 6 };

using GameStateChangedHandler = Callback<Ref<MinigameController>>;

/// Base of every minigame controller: owns one puzzle's pieces, says whether it is solved, and plays its own part of
/// the win and skip. It never ends its minigame; its observer watches its state and declares the win.
class MinigameController : public Component {
public:
    using GameStateChangedHandler = Minigames::GameStateChangedHandler;

    /// After every accepted state change, inside ChangeState.
    Event<Ref<MinigameController>> OnGameStateChanged;
    /// Played by the base win step, as a child of the controller.
    Ref<VX::vxEffect> WinEffect;
    /// Played by the base skip step, as a child of the controller.
    Ref<VX::vxEffect> SkipEffect;
    MinigameState state = MinigameState::Undefined;
    /// Set by Skip, never cleared.
    bool bSkip = false;

    /// The observer's start (true) or stop: Started or NotStarted, then SetMinigameActive with the same flag.
    virtual void SetMinigameActive(bool bActive);
    /// Runs the puzzle's own win test and ends with SetWinState; the base is solved as soon as it is Started.
    virtual void CheckWinState();
    /// Marks the skip and lays out the solved puzzle; the wait, when there is one, is for its animation.
    virtual Wait Skip();
    virtual Wait OnSkip();
    /// The controller's share of the win sequence.
    virtual Wait Win();
    virtual Wait OnWin();
    /// Clears the family's saved progress and puts the pieces back to their authored start.
    virtual void OnResetProgress() {}

    MinigameState State() const { return state; }
    bool IsActive() const { return state == MinigameState::Started || state == MinigameState::TryFinish; }
    bool IsInWinState() const { return state == MinigameState::TryFinish || state == MinigameState::Finished; }
    bool IsStarted() const { return state == MinigameState::Started; }
    bool IsSkipped() const { return bSkip; }

    /// Moves to `newState` when the move is allowed, and tells OnGameStateChanged; a refused move is logged.
    void ChangeState(MinigameState newState);
    /// How a family reports its puzzle solved (true) or no longer solved (false); ignored outside play.
    void SetWinState(bool bWin);
    void SetMinigameStarted(bool bStarted);
    void SetCompleted() { ChangeState(MinigameState::Finished); }
    void ResetProgress() { OnResetProgress(); }
    /// Puts an active puzzle back to its start and plays it again.
    void ResetActiveMinigame();

protected:
    // Derived controllers call these from their own, so that later base behaviour reaches them all.
    void OnCreate() override {}
    void OnFirstFrame() override {}
    void OnEnable() override {}
    void OnDisable() override {}
    void OnDestroy() override {}

    /// An instance of `effect` under the controller, and the wait for its animation; none without an effect.
    Wait PlayEffect(Ref<VX::vxEffect> effect);
};

} // namespace Minigames
