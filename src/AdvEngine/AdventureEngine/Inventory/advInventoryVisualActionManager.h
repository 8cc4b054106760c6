#pragma once

#include "AdvEngine/VXEngine/Singleton/SingletonMB.h"

namespace Adv {

class advAction;

/// Hands the item of every finished action that gives one to the selected strip, one a frame, in the order the
/// actions finished; items wait here while no strip is ready. Made at start-up.
class advInventoryVisualActionManager : public VX::SingletonMB<advInventoryVisualActionManager> {
public:
    void OnActionExecuteFinish(Ref<advAction> action);
    void TryRun();
    void ProcessAction(Ref<advAction> action);
    size_t QueuedCount() const { return mNotCompletedActions.size(); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    std::vector<Ref<advAction>> mNotCompletedActions;
};

} // namespace Adv
