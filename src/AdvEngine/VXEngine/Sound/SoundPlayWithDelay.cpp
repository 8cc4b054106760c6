/*
 * Plays a sound or music after a delay by way of a routine that runs on the sound manager. Play
 * lists the record with the manager and starts the wait; once it has run out, the routine hands
 * the source to the manager and takes the record off the list.
 */
#include "AdvEngine/VXEngine/Sound/SoundPlayWithDelay.h"

#include "AdvEngine/VXEngine/Sound/SoundManager.h"

namespace VX {

void SoundPlayWithDelay::Play(Ref<AudioSource> source, float delay, bool bLoop, float fVolume, bool bIsMusic) {
    const Ref<SoundManager> manager = SoundManager::Instance();
    if (!manager) return;
    auto& delayed = manager->delayedSounds;
    // Throws std::bad_weak_ptr unless a shared_ptr already owns the record.
    const std::shared_ptr<SoundPlayWithDelay> self = shared_from_this();
    if (std::ranges::find(delayed, self) == delayed.end()) delayed.push_back(self);
    delayBySeconds = delay;
    data = source;
    loop = bLoop;
    volume = fVolume;
    isMusic = bIsMusic;
    mRoutine = manager->StartRoutine(Wait(self));
}

void SoundPlayWithDelay::Stop() {
    mRoutine.Stop();
    mRoutine = nullptr;
}

// The routine holds its record, so that the record lives as long as its wait.
Routine SoundPlayWithDelay::Wait(std::shared_ptr<SoundPlayWithDelay> self) {
    co_await Seconds(delayBySeconds);
    const Ref<SoundManager> manager = SoundManager::Instance();
    if (!manager) co_return;
    if (isMusic) {
        // The stop comes before the play, so that it cannot end the music it makes way for;
        // without a source it just silences what plays.
        manager->StopAllMusics(/*bStopPlayLists=*/true);
        if (data) manager->PlayMusic(data, 0, loop, volume, /*fade=*/false, nullptr);
    } else if (data) {
        manager->PlaySound_(data, 0, loop, volume, nullptr);
    }
    mRoutine = nullptr;
    std::erase(manager->delayedSounds, self);
}

} // namespace VX
