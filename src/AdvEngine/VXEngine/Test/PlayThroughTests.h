#pragma once

#include "AdvEngine/VXEngine/Test/TestLogEntitiesBase.h"

namespace Adv {
class advAction;
}

namespace VX {

/// An action that the actions test does not count when it fails.
struct ActionDef {
    std::string Location;
    std::string Action;
};

/// Fails for every action that the automatic play-through could not perform by simulated input.
class TestActions : public TestLogEntitiesBase {
public:
    std::vector<ActionDef> Exclusions;

    void OnActionInputPlayFailed(std::string location, std::string action);

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Plays the game to its end: the finishing action ends the test run; a dead end, a time-out or an action that keeps
/// coming back fails the test and ends the run.
class TestGameCompletion : public TestLogEntitiesBase {
public:
    std::string FinishActionName;
    /// The action that ends a story the run goes on past, as the main story before the bonus chapter: the play-through
    /// finding nothing more to do right after it is that story's end, not a dead end.
    std::string StoryEndActionName;

    void OnActionExecute(Ref<Adv::advAction> action);
    void OnAutoPlayTimeOut(std::string location, std::string action);
    void OnAutoPlayRepeatAction(std::string location, std::string action);
    void OnAutoPlayDeadEnd(std::string location, std::string action);

private:
    void OnEnable() override;
    void OnDisable() override;
    void Fail(const std::string& text);
};

/// Fails for every minigame that the play-through had to meet a second time.
class TestMinigames : public TestLogEntitiesBase {
public:
    void OnMinigameInputPlayFailed(std::string text);

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Fails for every authored action still not executed at the end of the run, but those in `Exclusions`.
class TestAllActionsExecuted : public TestLogEntitiesBase {
public:
    /// Action names not tested.
    std::vector<std::string> Exclusions;

    void CheckResults() override;
};

} // namespace VX
