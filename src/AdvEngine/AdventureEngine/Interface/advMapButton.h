#pragma once

#include "AdvEngine/VXEngine/Interface/ButtonHandler.h"

namespace Adv {

/// Opens the map of the current chapter ("Map_" + chapter), ending the running tutorial.
class advMapButton : public ButtonHandler {
public:
    static constexpr const char* PanelPrefix = "Map_";
    void OnButtonClick() override;
};

} // namespace Adv
