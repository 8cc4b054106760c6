#pragma once

#include "AdvEngine/Game.h"

namespace Adv {

class ActionList;
class ActionListAsset;
class Cutscene;

/// What a list does once a step has ended.
enum class ResultAction { Continue = 0, Stop = 1, Skip = 2, RunCutscene = 3 };

/// One step of an action list. The list runs it, waits the time it answers, runs it again while it asks to, and then
/// asks it where to go on (`End`).
class Action : public Engine::Asset {
public:
    /// What a running step knows of the list that runs it.
    struct ActionParams {
        Ref<Adv::ActionList> ActionList;
    };

    /// The seconds to wait before the step is run again (while `isRunning` is set) or ended.
    virtual float Run(ActionParams param);
    /// The step in a list that runs in skip mode: at once, without waiting.
    virtual void Skip();
    /// Authoring display; nothing at run time.
    virtual void ShowGUI() {}
    /// Where the list goes on: an index of `actions`, -1 to stop, -2 when another list takes over, -3 to go on.
    virtual int32_t End(const std::vector<Ref<Action>>& actions);

    int32_t numSockets = 1;
    bool willWait = false;
    float defaultPauseTime = 0.3f;
    bool isRunning = false;
    int32_t id = 0;
    bool isDisplayed = true;
    std::string title;
    ResultAction endAction = ResultAction::Continue;
    int32_t skipAction = -1;
    Ref<Action> skipActionActual;
    Ref<Adv::Cutscene> linkedCutscene;
    Ref<ActionListAsset> linkedAsset;
    bool isMarked = false;
    bool isEnabled = true;
    bool isAssetFile = false;
    Rect nodeRect{0, 0, 300, 60};
    ActionParams Param;

protected:
    /// The index of `target` in `actions` when it is there, else `fallback` (0 for -1).
    static int32_t SkipIndex(const std::vector<Ref<Action>>& actions, Ref<Action> target, int32_t fallback);
};

} // namespace Adv
