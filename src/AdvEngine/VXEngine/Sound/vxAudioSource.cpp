/*
 * Scales one audio source by the sound manager's effects volume and passes playback calls on to
 * it. The source is looked up in OnCreate or at the first call that needs it. While enabled, the
 * component listens for volume changes and then writes mute and volume anew from the manager's
 * settings and its own _volume.
 */
#include "AdvEngine/VXEngine/Sound/vxAudioSource.h"

#include "AdvEngine/VXEngine/Sound/SoundManager.h"
#include "Engine/Media/AudioSource.h"

ENGINE_TYPE(VX::vxAudioSource, Engine::Component);

namespace VX {

void vxAudioSource::Initialize() {
    _audioSource = Owner().GetComponent<AudioSource>();
    // Must be read before SoundManager_OnVolumeChange first writes to the source, because that
    // leaves a scaled volume there. With 0.5 on the source and an effects volume of 0.8, the
    // source is set to 0.4 while both fields stay 0.5.
    _baseVolume = _volume = _audioSource ? _audioSource->Volume : 1;
    bInitialized = true;
}

void vxAudioSource::OnCreate() { Initialize(); }

void vxAudioSource::OnEnable() {
    SoundManager::ChangeVolumeBroadcast.Add(this, &vxAudioSource::SoundManager_OnVolumeChange);
    // Catches up with changes broadcast while the component was disabled.
    SoundManager_OnVolumeChange();
}

void vxAudioSource::OnDisable() {
    SoundManager::ChangeVolumeBroadcast.Remove(this, &vxAudioSource::SoundManager_OnVolumeChange);
}

void vxAudioSource::SoundManager_OnVolumeChange() {
    // Fetched first, as this may run Initialize, which sets the _volume used below.
    const Ref<AudioSource> source = audioSource();
    const Ref<SoundManager> manager = SoundManager::Instance();
    if (!source || !manager) return;
    source->Mute = !manager->IsSoundOn();
    source->Volume = manager->GetSoundVolume() * _volume;
}

Ref<AudioSource> vxAudioSource::audioSource() {
    if (!bInitialized) Initialize();
    return _audioSource;
}

float vxAudioSource::baseVolume() {
    if (!bInitialized) Initialize();
    return _baseVolume;
}

float vxAudioSource::volume() {
    if (!bInitialized) Initialize();
    return _volume;
}

void vxAudioSource::SetVolume(float value) {
    if (!bInitialized) Initialize();
    // Kept even without a manager, so that a later volume change applies it.
    _volume = value;
    if (const Ref<SoundManager> manager = SoundManager::Instance()) manager->SetSoundVolume(_audioSource, value);
}

// audioSource() sets _audioSource on first use, so the field may be read right after the check;
// with no source the pitch reads as 0.
float vxAudioSource::pitch() { return audioSource() ? _audioSource->Pitch : 0; }

void vxAudioSource::SetPitch(float value) {
    if (audioSource()) _audioSource->Pitch = value;
}

bool vxAudioSource::AudioSourceEnabled() { return audioSource() && _audioSource->IsEnabled(); }

void vxAudioSource::SetAudioSourceEnabled(bool enabled) {
    if (audioSource()) _audioSource->SetEnabled(enabled);
}

bool vxAudioSource::loop() { return audioSource() && _audioSource->Loop; }

void vxAudioSource::SetLoop(bool value) {
    if (audioSource()) _audioSource->Loop = value;
}

bool vxAudioSource::playOnAwake() { return audioSource() && _audioSource->PlayOnEnable; }

void vxAudioSource::SetPlayOnAwake(bool value) {
    if (audioSource()) _audioSource->PlayOnEnable = value;
}

bool vxAudioSource::isPlaying() { return audioSource() && _audioSource->IsPlaying(); }

void vxAudioSource::Play() {
    if (audioSource()) _audioSource->Play();
}

void vxAudioSource::Stop() {
    if (audioSource()) _audioSource->Stop();
}

} // namespace VX
