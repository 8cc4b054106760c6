#pragma once

#include "Engine/Core/Asset.h"
#include "Engine/Scenes/Component.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {

class Timeline;

enum class TrackKind {
    /// Shows the bound object during its clips and hides it outside them.
    Activation,
    /// Plays a sound resource during its clips.
    Audio,
};

struct TimelineClip {
    double Start = 0;
    double Duration = 1;
    /// Audio: the sound's resource name.
    std::string Sound;
    float Volume = 1;
};

struct TimelineTrack {
    std::string Name;
    TrackKind Kind = TrackKind::Activation;
    /// Activation: the object, below the timeline's own one, as "Subtitles/Line1".
    std::string Target;
    bool Muted = false;
    std::vector<TimelineClip> Clips;
};

/// Tracks over time, written by hand in content.
class TimelineAsset : public Asset {
public:
    /// Seconds; the end of the last clip when left at 0.
    double Duration = 0;
    std::vector<TimelineTrack> Tracks;
};

/// What plays the audio tracks of timelines: the sound module implements it and hands it to Timelines::SetSound. Each
/// playing clip has a key of its own.
class TimelineSound {
public:
    virtual ~TimelineSound() = default;
    /// Starts the sound, or moves it, so that it is `offset` seconds in.
    virtual void Play(uint64_t key, const std::string& sound, double offset, float volume) = 0;
    virtual void Pause(uint64_t key) = 0;
    virtual void Stop(uint64_t key) = 0;
};

namespace Timelines {
/// For this run; none mutes every audio track.
void SetSound(std::shared_ptr<TimelineSound> sound);
} // namespace Timelines

enum class WrapMode { Hold, Loop, None };

/// Plays a TimelineAsset on its object, after OnFrame and before routines resume.
class Timeline : public Component {
public:
    Ref<TimelineAsset> Asset;
    bool PlayOnAwake = true;
    /// What happens at the end: hold the last moment, start again, or stop and rewind.
    WrapMode Wrap = WrapMode::None;
    bool UnscaledTime = false;

    void Play();
    void Pause();
    /// After Pause; Play does the same.
    void Resume() { Play(); }
    /// Back to the start, with every track off.
    void Stop();
    bool IsPlaying() const { return playing_; }
    double Time() const { return time_; }
    /// Moves to that moment; tracks follow at once.
    void SetTime(double seconds);
    double Duration() const;

    /// Stops or starts a track by its name.
    void SetTrackMuted(std::string_view track, bool muted);

private:
    friend struct PlayingTimelines;

    void OnEnable() override;
    void OnDisable() override;
    /// A paused sound would otherwise hold its voice for the rest of the run.
    void OnDestroy() override { SilenceAll(); }
    void Advance();
    /// Sets every track for the present time.
    void Evaluate(bool seeked);
    void SilenceAll();

    bool playing_ = false;
    bool startedOnce_ = false;
    double time_ = 0;
    std::vector<bool> muted_;
    /// Keys of the audio clips sounding now, one per clip of each track.
    std::vector<std::vector<uint64_t>> sounding_;
};

} // namespace Engine
