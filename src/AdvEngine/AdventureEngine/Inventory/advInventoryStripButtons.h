#pragma once

#include "AdvEngine/VXEngine/Interface/ButtonHandler.h"

namespace Adv {

class advInventoryVisual_Base;

/// Pages the strip forward by the slots in view.
class advInventoryNextButton : public VX::ButtonHandler {
public:
    Ref<advInventoryVisual_Base> VisualInventory;
    void OnButtonClick() override;
};

/// Pages the strip back by the slots in view.
class advInventoryPrevButton : public VX::ButtonHandler {
public:
    Ref<advInventoryVisual_Base> VisualInventory;
    void OnButtonClick() override;
};

} // namespace Adv
