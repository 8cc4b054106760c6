#pragma once

#include "AdvEngine/ActionListCore/Action.h"

namespace Adv {

/// A step with a condition and two ways on: one when it holds, one when it fails.
class ActionCheck : public Action {
public:
    ActionCheck() { numSockets = 2; }

    int32_t End(const std::vector<Ref<Action>>& actions) override;
    virtual bool CheckCondition() { return false; }

    ResultAction resultActionTrue = ResultAction::Continue;
    int32_t skipActionTrue = -1;
    Ref<Action> skipActionTrueActual;
    Ref<Adv::Cutscene> linkedCutsceneTrue;
    Ref<ActionListAsset> linkedAssetTrue;
    ResultAction resultActionFail = ResultAction::Stop;
    int32_t skipActionFail = -1;
    Ref<Action> skipActionFailActual;
    Ref<Adv::Cutscene> linkedCutsceneFail;
    Ref<ActionListAsset> linkedAssetFail;
};

} // namespace Adv
