#pragma once

#include "AdvEngine/Minigames/Swap/SwapObjectsController.h"

namespace Minigames {

/// The swap minigame: solved when every item rests on its target place at once. A skip puts every item home.
class mgSwapController : public SwapObjectsController {
public:
    /// Not consulted: a skip always places every item.
    bool SetRightPositionsOnSkip = false;

    void CheckWinState() override;
    Wait OnSkip() override;
    Wait OnWin() override;
};

} // namespace Minigames
