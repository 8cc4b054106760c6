#pragma once

#include "AdvEngine/VXEngine/Interface/ButtonHandler.h"

namespace VX {

/// A HUD button that asks the gamepad inventory to scroll; nothing happens while a finger or the cursor holds an
/// object.
class qvGamepadInventoryScrollBtn : public ButtonHandler {
public:
    using ScrollHandler = Callback<>;
    static inline StaticEvent<> OnInventoryScroll;

    void OnButtonClick() override;
};

} // namespace VX
