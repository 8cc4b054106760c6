#pragma once

#include "AdvEngine/Game.h"

#include <cstdint>
#include <string>

namespace Engine {
class AudioClip;
class AudioMixerGroup;
class AudioSource;
} // namespace Engine

namespace VX {

class SoundContainer;

/// A scene's sound: a clip, or the next clip of a container, played through the sound manager with delay, loop and
/// volume; optionally once per profile, from a remembered or random point, with a remembered remaining delay. It tells
/// when it has played to its end.
class SoundComponent : public Component {
public:
    /// Where the remembered position is kept: per object in its scene, or per clip for every component playing it.
    enum class SaveType : int32_t { CurrentScene = 0, AudioFile = 1 };

    float delay = 0;
    bool looped = false;
    float volume = 1;
    /// Plays when first run, and when enabled again after a deactivation.
    bool playWhenStart = true;
    bool Once = false;
    Ref<AudioClip> sound;
    bool RememberPosition = false;
    SaveType SavePositionFor = SaveType::CurrentScene;
    bool RandomPosition = false;
    bool RememberDelay = false;
    /// Stops the sound when the component is disabled even if it does not loop.
    bool Removable = false;
    Ref<AudioMixerGroup> outputAudioMixerGroup;
    Ref<SoundContainer> ContainerOfSounds;

    /// From PlayMe until StopMe or the end of the clip.
    bool bStartPlaying = false;
    bool bPlayedToEnd = false;

    void PlayMe();
    void StopMe();
    /// Saves where the sound and its delay were, and stops a looping or removable one.
    void Deactivate();
    bool IsPlaying() const { return bStartPlaying; }
    bool IsSoundCompleted() const { return bPlayedToEnd; }
    /// The source itself, not a flag.
    Ref<AudioSource> SourceIsPlaying() const { return source; }
    /// Directly under a game level's root: a looping sound then plays on the manager's source, so that the level
    /// crossfade can fade it out.
    bool IsGameLevel() const;
    const std::string& SceneName();

private:
    void OnFirstFrame() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    /// Where the position is saved: its variable and location.
    std::pair<std::string, std::string> PositionKey();
    float StartPosition();
    void TakeRememberedDelay();
    void PlayLooped(float position);
    void PlayOneShot(float position);
    void TrackCompletion();
    /// Stops and lets go of the source: removed when it is this object's, else stopped through the manager.
    void StopSource();
    void Finish();
    std::string Describe();

    int64_t mStartTime = 0;
    Ref<AudioSource> source;
    float fPrevPlayTime = 0;
    /// The source's time in the last frame: deactivating the object may stop its own source before this component
    /// hears of it.
    float lastTime_ = 0;
    std::string _SceneName;
    bool bSoundDisabled = false;
};

} // namespace VX
