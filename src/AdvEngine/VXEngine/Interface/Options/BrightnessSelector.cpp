#include "AdvEngine/VXEngine/Interface/Options/BrightnessSelector.h"

#include "AdvEngine/VXEngine/Interface/Options/GamepadInUse.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "Engine/UI/Scrollbar.h"

ENGINE_TYPE(VX::BrightnessSelector, Engine::Component, DefaultBrightness, OnSliderValueChange);

namespace VX {
namespace {

constexpr float kLimit = 0.25f;

/// The middle of the scrollbar is hard to hit by hand, so a band around it counts as neutral.
bool InNeutralBand(float value) { return value > 0.45f && value < 0.55f; }

} // namespace

float BrightnessSelector::GetBrightnessValue() const {
    if (!Profile::IsGlobalVarExist(SavedKey, /*bCommon=*/true)) return DefaultBrightness;
    return Profile::LoadGlobalVar<float>(SavedKey, /*bCommon=*/true);
}

void BrightnessSelector::SetBrightnessValue(float brightness) {
    brightness = std::clamp(brightness, -kLimit, kLimit);
    Profile::SaveGlobalVar(SavedKey, brightness, /*bCommon=*/true);
    OnBrightnessValueChanged.Raise(brightness);
}

void BrightnessSelector::OnCreate() {
    const Ref<UI::Scrollbar> scroll = Owner().GetComponent<UI::Scrollbar>();
    if (!scroll) return;
    // Showing the saved value is not a change: nothing is saved again.
    const float value = 2 * GetBrightnessValue() + 0.5f;
    scroll->SetValueWithoutNotify(InNeutralBand(value) ? 0.5f : value);
}

void BrightnessSelector::OnSliderValueChange(float value) {
    if (!IsGamepadInUse() && InNeutralBand(value)) {
        value = 0.5f;
        if (const Ref<UI::Scrollbar> scroll = Owner().GetComponent<UI::Scrollbar>())
            scroll->SetValueWithoutNotify(value);
    }
    SetBrightnessValue(value * 0.5f - kLimit);
}

} // namespace VX
