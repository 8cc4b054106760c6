#pragma once

#include "AdvEngine/VXEngine/Interface/ButtonHandler.h"

namespace Adv {

class advTutorialPanel;

/// A button that closes the hint panel.
class advTutorialPanelButtonClose : public ButtonHandler {
public:
    Ref<advTutorialPanel> tutorialPanel;

    void OnButtonClick() override;
};

} // namespace Adv
