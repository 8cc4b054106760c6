/*
 * Counts each ambience sound down by the elapsed time and, once its countdown falls below zero,
 * plays it through the sound manager and draws a new wait. The first update after a reset also
 * sets the sounds' limits from the list's mean intervals.
 */
#include "AdvEngine/VXEngine/Sound/BackgroundPlayList.h"

#include "AdvEngine/VXEngine/Sound/SoundManager.h"
#include "Engine/Media/AudioClip.h"

ENGINE_ENUM(VX::BackgroundPlayList::PlayFrequency, Common, Middle, Rare, Custom);
ENGINE_RECORD(VX::BackgroundPlayList::BackgroundSound, Sound, Loop, Volume, Frequency, time, CustomMin, CustomMax);
ENGINE_TYPE(VX::BackgroundPlayList, Engine::Asset, Common, Middle, Rare, Sounds);

namespace VX {

void BackgroundPlayList::BackgroundSound::Initialize(float common, float middle, float rare) {
    float mean = 0;
    switch (Frequency) {
    case PlayFrequency::Common: mean = common; break;
    case PlayFrequency::Middle: mean = middle; break;
    case PlayFrequency::Rare: mean = rare; break;
    case PlayFrequency::Custom: break;
    }
    // A mean of 30 gives waits between 24 and 36 seconds; Custom, or a mean of zero, keeps the
    // authored limits.
    if (mean > 0) {
        CustomMin = 0.8f * mean;
        CustomMax = 1.2f * mean;
    }
    RandomizeTime();
}

void BackgroundPlayList::BackgroundSound::Update(float elapsed) {
    time -= elapsed;
    // However long the frame, a sound plays at most once in it: the new wait replaces the negative
    // remainder.
    if (time >= 0) return;
    Play();
    RandomizeTime();
}

void BackgroundPlayList::BackgroundSound::Play() const {
    if (const Ref<SoundManager> manager = SoundManager::Instance())
        manager->PlaySound(Sound, 0, Loop, Volume, Ref<AudioMixerGroup>());
}

void BackgroundPlayList::BackgroundSound::RandomizeTime() { time = Random::Range(CustomMin, CustomMax); }

void BackgroundPlayList::Update(float elapsed) {
    for (BackgroundSound& sound : Sounds) {
        if (!bInitialized)
            sound.Initialize(static_cast<float>(Common), static_cast<float>(Middle), static_cast<float>(Rare));
        sound.Update(elapsed);
    }
    bInitialized = true;
}

} // namespace VX
