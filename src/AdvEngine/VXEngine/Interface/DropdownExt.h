#pragma once

#include "AdvEngine/Game.h"
#include "Engine/UI/Dropdown.h"

namespace VX {

/// A drop-down that also answers the gamepad's virtual cursor: a click of that cursor on an open list's option
/// chooses it.
class DropdownExt : public UI::Dropdown {
public:
    void OnPointerClick(UI::PointerEventData& event) override;
    /// For scenes that bind the value change to the log.
    void ItemValueChanged(int index);
};

} // namespace VX
