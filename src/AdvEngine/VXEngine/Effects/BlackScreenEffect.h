#pragma once

#include "AdvEngine/Game.h"

namespace Engine {
class BrightnessFilter;
}

namespace VX {

/// Darkens the screen by ramping its camera's brightness filter down to Brightness, and back up. The ramp moves the
/// one shared brightness too, so every camera that follows it darkens together.
class BlackScreenEffect : public Engine::Component {
public:
    /// The darkened value; 1 is unchanged.
    float Brightness = 0.7f;
    bool IgnoreTimeScale = true;

    void EnableBlackScreen(bool enable);
    bool IsComplete() const { return bIsComplete; }

private:
    void OnEnable() override;
    void OnDisable() override;
    Routine Darken();
    Routine Brighten();
    void Apply(float value);
    float FrameTime() const;

    Ref<Engine::BrightnessFilter> brightnessFilter;
    bool bIsComplete = true;
};

} // namespace VX
