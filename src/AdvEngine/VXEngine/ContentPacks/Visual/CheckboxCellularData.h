#pragma once

#include "AdvEngine/VXEngine/Interface/ButtonHandler.h"

namespace VX {

/// A toggle that allows downloads over mobile data: on exactly when the Wi-Fi-only option is off.
class CheckboxCellularData : public ButtonHandler {
protected:
    void OnFirstFrame() override;
    void OnToggleStateChange(bool on) override;
};

} // namespace VX
