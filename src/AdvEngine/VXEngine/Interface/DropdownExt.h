#pragma once

#include "AdvEngine/Game.h"
#include "Engine/UI/Dropdown.h"

namespace VX {

/// The drop-down of the game's panels. Without a gamepad cursor in the game, a click is the base drop-down's own.
class DropdownExt : public UI::Dropdown {
public:
    /// For scenes that bind the value change to the log.
    void ItemValueChanged(int index);
};

} // namespace VX
