#pragma once

#include "AdvEngine/Game.h"

#include <memory>

namespace Engine {
class AudioSource;
}

namespace VX {

/// A sound or music that the sound manager plays once its delay of game time has passed. It has no owner object.
class SoundPlayWithDelay : public std::enable_shared_from_this<SoundPlayWithDelay> {
public:
    float delayBySeconds = 0;
    Ref<AudioSource> data;
    bool loop = false;
    bool isMusic = false;
    float volume = 1;

    /// Joins the manager's delayed plays and starts the wait on the manager.
    void Play(Ref<AudioSource> source, float delay, bool bLoop, float fVolume, bool bIsMusic);
    /// Ends the wait; the record stays listed until the manager's StopSound removes it.
    void Stop();
    bool IsWaiting() const { return mRoutine.IsRunning(); }

private:
    Routine Wait(std::shared_ptr<SoundPlayWithDelay> self);

    Routine mRoutine;
};

} // namespace VX
