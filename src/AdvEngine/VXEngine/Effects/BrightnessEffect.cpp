/*
 * Writes a brightness into the Offset of the camera's colour-adjust filter, from two sources. One
 * frame after the start it reads the saved option or falls back to the default; while enabled it
 * also takes each new value straight from the selector's event, without reading the profile.
 */
#include "AdvEngine/VXEngine/Effects/BrightnessEffect.h"

#include "AdvEngine/VXEngine/Interface/Options/BrightnessSelector.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "Engine/Graphics/CameraFilters.h"

ENGINE_TYPE(VX::BrightnessEffect, Engine::Component, DefaultBrightness);

namespace VX {

std::string BrightnessEffect::SaveName() { return std::string(BRIGHTNESS_VAR) + std::string(VARS_LOCATION); }

void BrightnessEffect::OnEnable() {
    BrightnessSelector::OnBrightnessValueChanged.Add(this, &BrightnessEffect::OnBrightnessValueChanged);
}

void BrightnessEffect::OnDisable() {
    BrightnessSelector::OnBrightnessValueChanged.Remove(this, &BrightnessEffect::OnBrightnessValueChanged);
}

void BrightnessEffect::OnFirstFrame() { StartRoutine(UpdateNextFrame()); }

Routine BrightnessEffect::UpdateNextFrame() {
    co_await NextFrame();
    UpdateBright();
}

void BrightnessEffect::UpdateBright() {
    const std::string name = SaveName();
    // Existence is asked separately, so that a saved 0 counts as a choice and doesn't fall back to
    // DefaultBrightness.
    const bool chosen = Profile::IsGlobalVarExist(name, /*bCommon=*/true);
    SetBrightness(chosen ? Profile::LoadGlobalVar<float>(name, /*bCommon=*/true) : DefaultBrightness);
}

void BrightnessEffect::SetBrightness(float value) {
    // Without a filter on the object the value is dropped silently.
    if (const Ref<ColorAdjustFilter> filter = Owner().GetComponent<ColorAdjustFilter>()) filter->Offset = value;
}

} // namespace VX
