#pragma once

#include "AdvEngine/ActionListCore/ActionList.h"

namespace Adv {

/// "Engine: Run ActionList": starts another list of the scene, or plays a list asset, and waits for it unless it runs
/// in parallel.
class ActionRunActionList : public Action {
public:
    ActionRunActionList();

    float Run(ActionParams param) override;
    void Skip() override;
    int32_t End(const std::vector<Ref<Action>>& actions) override;

    ActionListSource listSource = ActionListSource::InScene;
    Ref<ActionList> actionList;
    Ref<ActionListAsset> invActionList;
    bool runFromStart = true;
    int32_t jumpToAction = 0;
    Ref<Action> jumpToActionActual;
    bool runInParallel = false;

private:
    /// Starts the list or the asset; false when there was nothing it could start.
    bool Start(bool warnOnRuntimeList);
    bool IsTargetRunning() const;
};

} // namespace Adv
