#pragma once

#include "AdvEngine/VXEngine/Input/ClickableObject.h"

namespace Adv {

class advTutorialPanel;

/// Lets a tap on a scene zone close the hint panel; the tap is consumed while the panel is open.
class advTutorialPanel_Close : public Component, public IClickableObjectClickHandler {
public:
    Ref<ClickableObject> MyClickable;
    Ref<advTutorialPanel> MyTutorialPanel;

    bool ClickedHandler(Ref<ClickableObject> clickable) override;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override;
};

} // namespace Adv
