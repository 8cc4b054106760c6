#pragma once

#include "AdvEngine/VXEngine/Interface/ButtonCharge/ButtonChargeVisual.h"

namespace Minigames {

/// The gameplay menu's minigame skip on the level's shared minigame counter: a used charge skips the running
/// minigame.
class SkipButtonNew : public VX::ButtonChargeVisual {
public:
    void OnButtonChargeClick() override;

protected:
    void OnCreate() override;
};

} // namespace Minigames
