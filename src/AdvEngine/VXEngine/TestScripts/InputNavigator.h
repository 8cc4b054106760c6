#pragma once

#include "AdvEngine/Game.h"

namespace Engine::UI {
class EventSystem;
}

namespace VX {

/// Tab moves the keyboard focus to the control below the selected one, and a text field there takes the caret: the
/// e-mail screen's way through its fields.
class InputNavigator : public Component {
public:
    Ref<UI::EventSystem> system;

private:
    void OnFirstFrame() override;
    void OnFrame() override;
};

} // namespace VX
