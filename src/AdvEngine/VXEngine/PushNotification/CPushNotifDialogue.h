#pragma once

#include "AdvEngine/Game.h"

namespace Engine::UI {
class Text;
}

namespace VX {

/// Shows the caption and body of the last pop-up push message, translated, once its scene is built.
class CPushNotifDialogue : public Component {
public:
    Ref<UI::Text> textCaption;
    Ref<UI::Text> textBody;

private:
    void OnFirstFrame() override;
};

} // namespace VX
