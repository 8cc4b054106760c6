#pragma once

#include "AdvEngine/ActionListCore/ActionList.h"

namespace Adv {

class advAction;
class advActionMB;

/// The action list of a zone: it runs when the zone's action executes. Its step "Adv: Change Scene (default)" moves
/// the player to the action's target scene or opens its close-up.
class advInteraction : public ActionList {
public:
    /// Runs the list now.
    void Execute() { Interact(); }

    Ref<advActionMB> Action;

private:
    void OnEnable() override;
    void OnDisable() override;
    void HandleActionExecute(Ref<advAction> action);
};

} // namespace Adv
