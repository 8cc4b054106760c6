#pragma once

#include "AdvEngine/Game.h"

namespace Engine {
class AudioSource;
}

namespace VX {

/// Keeps its object's audio source at the effects' volume, muted while effects are off; an animated `volume` is
/// followed every frame.
class AudioVolumeSetter : public Component {
public:
    float volume = 1;

    void UpdateParameters();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    Ref<AudioSource> audioSource;
    float baseVolume = 1;
    float volumePrev = 1;
};

} // namespace VX
