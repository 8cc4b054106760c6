#pragma once

#include "AdvEngine/Game.h"

namespace Engine::UI {
class Slider;
}

namespace VX {

/// Steps a slider from two buttons; near an end it goes to the end.
class UISliderButton : public Component {
public:
    Ref<UI::Slider> AchiveSlider;
    float step = 0.1f;

    /// Lowers the value.
    void PressUp();
    /// Raises the value.
    void PressDown();
};

} // namespace VX
