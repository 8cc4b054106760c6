#pragma once

#include "AdvEngine/VXEngine/Interface/ButtonClickable.h"

namespace VX {

/// Closes the zoom scene it lives in, or only hides it.
class Button_CloseZoom : public ButtonClickable {
public:
    bool Hide = false;

protected:
    void OnClick() override;
};

} // namespace VX
