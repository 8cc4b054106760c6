/*
 * Copies the sound manager's volume into a scrollbar on creation and writes the scrollbar's value
 * back when it changes. The base class does the scrollbar work, and the two derived classes only
 * choose which volume is read and set.
 */
#include "AdvEngine/VXEngine/Interface/Options/VolumeSelectors.h"

#include "AdvEngine/VXEngine/Sound/SoundManager.h"
#include "Engine/UI/Scrollbar.h"

ENGINE_TYPE(VX::VolumeSelector, Engine::Component, OnSliderValueChange);
ENGINE_TYPE(VX::MusicVolumeSelector, VX::VolumeSelector);
ENGINE_TYPE(VX::SoundVolumeSelector, VX::VolumeSelector);

namespace VX {

void VolumeSelector::OnCreate() {
    // Inactive children count too, so a scrollbar on a hidden panel is still found.
    scroll = Owner().GetComponentInChildren<UI::Scrollbar>(Inactive::Include);
    // Showing the volume is not a change of it.
    if (scroll) scroll->SetValueWithoutNotify(Volume());
}

void VolumeSelector::OnSliderValueChange(float /*value*/) {
    // Takes the value from the scrollbar itself, not from the argument.
    if (scroll) SetVolume(scroll->Value());
}

float MusicVolumeSelector::Volume() const {
    const Ref<SoundManager> sound = SoundManager::Instance();
    // Without a sound manager the scrollbar shows 0, and a change sets nothing.
    return sound ? sound->GetMusicVolume() : 0;
}

void MusicVolumeSelector::SetVolume(float volume) const {
    if (const Ref<SoundManager> sound = SoundManager::Instance()) sound->SetMusicVolume(volume);
}

float SoundVolumeSelector::Volume() const {
    const Ref<SoundManager> sound = SoundManager::Instance();
    return sound ? sound->GetSoundVolume() : 0;
}

void SoundVolumeSelector::SetVolume(float volume) const {
    if (const Ref<SoundManager> sound = SoundManager::Instance()) sound->SetSoundVolume(volume);
}

} // namespace VX
