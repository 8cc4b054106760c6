#pragma once

#include "AdvEngine/Game.h"

namespace VX {

/// Applies the player's brightness option to the colour-adjust filter of its camera, at start and whenever the
/// option changes.
class BrightnessEffect : public Engine::Component {
public:
    static constexpr std::string_view BRIGHTNESS_VAR = "_Brightness_";
    static constexpr std::string_view VARS_LOCATION = "_Options_";
    /// Used while the player has never chosen a brightness.
    float DefaultBrightness = 0;

    /// Reads the saved option (or the default) and applies it.
    void UpdateBright();
    void SetBrightness(float value);
    void OnBrightnessValueChanged(float value) { SetBrightness(value); }

    /// The common float that holds the option: the two names joined.
    static std::string SaveName();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFirstFrame() override;
    Routine UpdateNextFrame();
};

} // namespace VX
