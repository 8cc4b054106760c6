#pragma once

#include "AdvEngine/Game.h"

#include <string>

namespace VX {

/// A toggle that shows and switches one cheat. Content binds `Click` to the toggle's change.
class CheatButton : public Component {
public:
    /// The cheat's name; empty leaves the toggle alone.
    std::string cheat;

    /// Gives the cheat the toggle's state.
    void Click();

private:
    void OnFirstFrame() override;
};

} // namespace VX
