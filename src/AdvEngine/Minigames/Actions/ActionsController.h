#pragma once

#include "AdvEngine/Minigames/Base/MinigameController.h"

#include <vector>

namespace Adv {
class advAction;
class advActionMB;
} // namespace Adv

namespace Minigames {

/// A minigame made of ordinary story steps: solved once every listed zone's action has been executed.
class ActionsController : public MinigameController {
public:
    /// Every zone's action must have run.
    std::vector<Ref<Adv::advActionMB>> ActionsToExecute;
    /// A skip marks the listed actions executed.
    bool ExecuteActionsOnSkip = false;
    /// Set by such a skip; the win test then stands still.
    bool bActionsSkipped = false;

    void SetMinigameActive(bool bActive) override;
    void CheckWinState() override;
    Wait OnSkip() override;

    /// Any finished action may be one of the list.
    void OnActionExecute(Ref<Adv::advAction> action);

protected:
    void OnFirstFrame() override;
    void OnDestroy() override;
};

} // namespace Minigames
