#pragma once

#include "AdvEngine/Game.h"

#include <vector>

namespace VX {

class ButtonBase;

/// The controller settings panel: while it is open the buttons of the scenes below it are disabled, so the pad
/// reaches only the panel. Buttons that were disabled already stay so when it closes.
class qvControllerSettings : public Component {
public:
    static constexpr float DisableDelay = 1.1f;

    std::vector<Ref<ButtonBase>> DisabledButtons;

private:
    void OnFirstFrame() override;
    void OnDestroy() override;
    Routine DisableOtherScenesButtons();
};

} // namespace VX
