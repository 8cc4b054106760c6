#pragma once

#include "AdvEngine/Game.h"

namespace VX {

/// Switches a cheat on, closes the panel it lives in and starts the game.
class CheatAutoButton : public Component {
public:
    std::string CheatName;

    void OnPressCheatButton();
};

} // namespace VX
