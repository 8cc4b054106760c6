/*
 * Sets the object's audio source from the sound manager's volume and its on/off state, using the
 * source's authored volume as the base. That base is captured at creation, before the first
 * scaling overwrites it. Between enabling and disabling, each volume broadcast applies both
 * settings again.
 */
#include "AdvEngine/VXEngine/Sound/AudioVolumeSetter.h"

#include "AdvEngine/VXEngine/Sound/SoundManager.h"
#include "Engine/Media/AudioSource.h"

#include <limits>

ENGINE_TYPE(VX::AudioVolumeSetter, Engine::Component, volume);

namespace VX {

void AudioVolumeSetter::OnCreate() {
    audioSource = Owner().GetComponent<AudioSource>();
    baseVolume = volume = volumePrev = audioSource ? audioSource->Volume : 1;
}

void AudioVolumeSetter::OnEnable() {
    SoundManager::ChangeVolumeBroadcast.Add(this, &AudioVolumeSetter::UpdateParameters);
    // Catches up with changes broadcast while the component was disabled.
    UpdateParameters();
}

void AudioVolumeSetter::OnDisable() {
    SoundManager::ChangeVolumeBroadcast.Remove(this, &AudioVolumeSetter::UpdateParameters);
}

void AudioVolumeSetter::UpdateParameters() {
    const Ref<SoundManager> manager = SoundManager::Instance();
    if (!audioSource || !manager) return;
    audioSource->Mute = !manager->IsSoundOn();
    // A base of 0.5 under a manager volume of 0.8 gives 0.4; starting from the base keeps repeated
    // broadcasts from compounding.
    audioSource->Volume = manager->GetSoundVolume() * baseVolume;
}

// Follows a volume that an animation drives.
void AudioVolumeSetter::OnFrame() {
    if (std::abs(volume - volumePrev) <= std::numeric_limits<float>::denorm_min()) return;
    const Ref<SoundManager> manager = SoundManager::Instance();
    if (audioSource && manager) audioSource->Volume = manager->GetSoundVolume() * volume;
}

} // namespace VX
