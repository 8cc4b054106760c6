#pragma once

#include "AdvEngine/VXEngine/Interface/ButtonHandler.h"

namespace VX {

/// Closes the panel scene it lives in, with the panel's fade, at the end of the frame of the click so that the
/// click's other handlers still see the panel.
class Button_ClosePanel : public ButtonHandler {
public:
    void OnButtonClick() override;
    Routine StartUnload();
};

} // namespace VX
