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

/// A scene's own music in place of the playlists: plays one clip, and remembers where it was and how much of its
/// delay was left when its scene went away.
class MusicComponent : public Component {
public:
    float delay = 0;
    bool looped = false;
    float volume = 1;
    bool playWhenStart = true;
    Ref<AudioClip> music;
    bool RememberPosition = false;
    bool RandomPosition = false;
    bool RememberDelay = false;
    Ref<AudioMixerGroup> outputAudioMixerGroup;

    void PlayMe();
    /// The name of the component's scene, asked once.
    const std::string& SceneName();
    Ref<AudioSource> Source() const { return source; }

private:
    void OnFirstFrame() override;
    void OnDisable() override;
    void OnFrame() override;

    std::string PositionVar() const;
    std::string DelayVar() const;

    int64_t mStartTime = 0;
    Ref<AudioSource> source;
    /// The volume the source was authored with, so that a replay is not scaled twice.
    float sourceVolume_ = 1;
    bool sourceVolumeKnown_ = false;
    /// The source's time in the last frame: deactivating the object may stop the source before this component hears
    /// of it.
    float lastTime_ = 0;
    std::string _SceneName;
};

} // namespace VX
