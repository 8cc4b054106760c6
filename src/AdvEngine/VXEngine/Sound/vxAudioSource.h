#pragma once

#include "AdvEngine/Game.h"

namespace Engine {
class AudioSource;
}

namespace VX {

/// Keeps an audio source that the sound manager does not track at the effects' volume, muted while effects are off.
class vxAudioSource : public Component {
public:
    Ref<AudioSource> audioSource();
    float baseVolume();
    float volume();
    /// Heard at the effects' volume times this.
    void SetVolume(float value);
    float pitch();
    void SetPitch(float value);
    bool AudioSourceEnabled();
    void SetAudioSourceEnabled(bool enabled);
    bool loop();
    void SetLoop(bool value);
    bool playOnAwake();
    void SetPlayOnAwake(bool value);
    bool isPlaying();

    void Initialize();
    void Play();
    void Stop();
    void SoundManager_OnVolumeChange();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Ref<AudioSource> _audioSource;
    float _baseVolume = 1;
    float _volume = 1;
    bool bInitialized = false;
};

} // namespace VX
