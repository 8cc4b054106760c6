#pragma once

#include "AdvEngine/Game.h"

#include <vector>

namespace Adv {
class advAction;
}

namespace Minigames {

class mgRotationButton;

/// Hides the arrow buttons of the rotation places while the gamepad is the input: the pad turns the pieces by its
/// own actions then. A button that its sprite state hides stays hidden.
class mgRotationGamepadFeautures : public Component {
public:
    std::vector<Ref<mgRotationButton>> RotationButtons;

    /// Shows or hides every button that its sprite state, if it has one, lets be seen.
    void SetRotationButtonsEnabled(bool enabled);

protected:
    void OnFirstFrame() override;
    void OnDestroy() override;

private:
    void HandleGamepadActivate(bool active) { SetRotationButtonsEnabled(!active); }
    void HandleActionFinish(Ref<Adv::advAction> action);
    Routine RefreshLater();
    bool subscribed_ = false;
};

} // namespace Minigames
