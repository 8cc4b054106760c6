/*
 * Moves a slider by step per press, reading its current value first. Within 0.1 of either end, a
 * press lands exactly on 0 or 1.
 */
#include "AdvEngine/VXEngine/Interface/UISliderButton.h"

#include "Engine/UI/Slider.h"

ENGINE_TYPE(VX::UISliderButton, Engine::Component, AchiveSlider, step, PressUp, PressDown);

namespace VX {

void UISliderButton::PressUp() {
    if (!AchiveSlider) return;
    const float value = AchiveSlider->Value();
    // 0.15 drops to 0.05, and the next press gives 0.
    AchiveSlider->SetValue(value <= 0.1f ? 0 : value - step);
}

void UISliderButton::PressDown() {
    if (!AchiveSlider) return;
    const float value = AchiveSlider->Value();
    AchiveSlider->SetValue(value >= 0.9f ? 1 : value + step);
}

} // namespace VX
