#pragma once

#include "AdvEngine/Game.h"

#include <string>

namespace VX {

/// Sits on the gamepad's configuration template: names the input map that turns the pad's buttons and sticks into
/// the game's actions. The icon list sits beside it.
class GamepadInputConfiguration : public Component {
public:
    /// A JSON resource in the input map's format.
    std::string InputMap = "Gamepad/InputMap";

    /// Hands the input map to the engine; false when it is missing or malformed.
    bool Apply() const;
};

} // namespace VX
