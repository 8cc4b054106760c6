#pragma once

#include "Engine/Scenes/Component.h"

#include <memory>

namespace Engine {

class AudioClip;
class AudioMixerGroup;
class SoundVoice;

/// Plays a clip. Its time follows the game's unscaled clock, so a sound ends on time with no sound device at all.
class AudioSource : public Component {
public:
    AudioSource();
    ~AudioSource() override;

    float Volume = 1;
    bool Mute = false;
    /// Speed and pitch together: 2 plays an octave up in half the time.
    float Pitch = 1;
    bool Loop = false;
    /// Plays whenever the source is enabled, the first time included.
    bool PlayOnEnable = true;
    /// A label for the mixer; nothing is mixed by group.
    Ref<AudioMixerGroup> MixerGroup;
    bool IgnoreListenerVolume = false;

    Ref<AudioClip> Clip() const { return clip_; }
    /// Stops what was playing.
    void SetClip(Ref<AudioClip> clip);

    /// From the start, or from where a pause or SetTime left it.
    void Play();
    void Pause();
    /// Only a paused source goes on.
    void Unpause();
    /// Back to the start.
    void Stop();

    /// True from Play on; false while paused, after the end, without a clip and while inactive.
    bool IsPlaying() const;
    bool IsPaused() const { return state_ == State::Paused; }
    /// Seconds into the clip. Back to 0 when it ends or stops.
    float Time() const { return static_cast<float>(time_); }
    /// Also before Play, which then starts there. Kept inside the clip.
    void SetTime(float seconds);

    /// Every source of an active object that is enabled, in the order they were enabled.
    static std::vector<Ref<AudioSource>> FindAllActive();

    // Driven by the media module. Before the output renders: hands the fields to the device and decodes ahead.
    static void SyncAll();
    /// After it has rendered: moves every playing source on by this many seconds.
    static void AdvanceAll(double seconds);

private:
    enum class State { Stopped, Playing, Paused };

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnFieldsWritten() override;

    void Advance(double seconds);
    void StartVoice();
    void ApplySettings();
    void Rewind();
    double ClipLength() const;

    Ref<AudioClip> clip_;
    std::unique_ptr<SoundVoice> voice_;
    /// The clip that the voice holds, which content may have changed past SetClip.
    Ref<AudioClip> voiceClip_;
    State state_ = State::Stopped;
    double time_ = 0;
    /// Time was set while paused, so the device must start over from there.
    bool resumeAtTime_ = false;
};

} // namespace Engine
