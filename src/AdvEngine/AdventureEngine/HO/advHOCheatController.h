#pragma once

#include "AdvEngine/Game.h"

namespace Adv {

/// The developer's trigger in a hidden-object scene: while enabled, a right-button release asks for the cheat.
class advHOCheatController : public Component {
public:
    using CheatUseHandler = Callback<>;
    Event<> OnCheatUse;

private:
    void OnFrame() override;
};

} // namespace Adv
