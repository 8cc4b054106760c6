/*
 * Registers the step types with the engine and decides where a list goes after a step. Both End
 * methods turn a ResultAction into either an index to jump to or one of the negative codes below;
 * the plain step uses a single set of fields, while the check picks its true or fail set by its
 * condition. Both resolve a skip through SkipIndex.
 */
#include "AdvEngine/ActionListCore/Action.h"

#include "AdvEngine/ActionListCore/ActionCheck.h"
#include "AdvEngine/ActionListCore/ActionList.h"
#include "AdvEngine/ActionListCore/ActionListAsset.h"
#include "AdvEngine/ActionListCore/RuntimeActionList.h"

ENGINE_ENUM(Adv::ResultAction, Continue, Stop, Skip, RunCutscene);
ENGINE_TYPE(Adv::Action, Engine::Asset, numSockets, willWait, defaultPauseTime, isRunning, id, isDisplayed, title,
            endAction, skipAction, skipActionActual, linkedCutscene, linkedAsset, isMarked, isEnabled, isAssetFile,
            nodeRect);
ENGINE_TYPE(Adv::ActionCheck, Adv::Action, resultActionTrue, skipActionTrue, skipActionTrueActual, linkedCutsceneTrue,
            linkedAssetTrue, resultActionFail, skipActionFail, skipActionFailActual, linkedCutsceneFail,
            linkedAssetFail);
ENGINE_TYPE(Adv::ActionListAsset, Engine::Asset, actions);

namespace Adv {

namespace {

// Negative, so that they cannot be mistaken for an index into the list's steps.
constexpr int32_t StopList = -1;
constexpr int32_t OtherListTakesOver = -2;
constexpr int32_t GoOn = -3;

} // namespace

float Action::Run(ActionParams /*param*/) { return defaultPauseTime; }

// Runs the step with the stored Param and drops the wait time that Run answers.
void Action::Skip() { Run(Param); }

// The target reference wins over the stored number: a target in third place gives 2, whatever the
// fallback. With no target, or one not in the list, a fallback of 5 gives 5, but -1 becomes 0,
// because the list would read -1 as an order to stop.
int32_t Action::SkipIndex(const std::vector<Ref<Action>>& actions, Ref<Action> target, int32_t fallback) {
    if (target) {
        const auto found = std::ranges::find(actions, target);
        if (found != actions.end()) return static_cast<int32_t>(found - actions.begin());
    }
    return fallback == -1 ? 0 : fallback;
}

int32_t Action::End(const std::vector<Ref<Action>>& actions) {
    switch (endAction) {
    case ResultAction::Stop: return StopList;
    case ResultAction::Skip: return SkipIndex(actions, skipActionActual, skipAction);
    case ResultAction::RunCutscene: {
        // isAssetFile selects which of the two links counts; when that one is empty, the list
        // simply goes on, even if the other is set.
        const bool linked = isAssetFile ? static_cast<bool>(linkedAsset) : static_cast<bool>(linkedCutscene);
        return linked ? OtherListTakesOver : GoOn;
    }
    case ResultAction::Continue: break;
    }
    return GoOn;
}

int32_t ActionCheck::End(const std::vector<Ref<Action>>& actions) {
    // Evaluated once and kept, so that the result and its skip target come from the same branch.
    const bool holds = CheckCondition();
    switch (holds ? resultActionTrue : resultActionFail) {
    case ResultAction::Stop: return StopList;
    case ResultAction::Skip:
        return holds ? SkipIndex(actions, skipActionTrueActual, skipActionTrue)
                     : SkipIndex(actions, skipActionFailActual, skipActionFail);
    case ResultAction::RunCutscene: return 0;
    case ResultAction::Continue: break;
    }
    return GoOn;
}

} // namespace Adv
