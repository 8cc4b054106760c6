/*
 * Plays clips by keeping two things side by side: a time that AdvanceAll moves on, which decides
 * when a sound ends or loops, and a SoundVoice that makes it heard. Play, Pause and Stop change
 * the state and pass it on to the voice, if there is one. In each frame SyncAll hands the settings
 * to the voices before the output renders, and AdvanceAll moves the times afterwards. Only enabled
 * sources are in the list that both walk.
 */
#include "Engine/Media/AudioSource.h"

#include "Engine/Core/Declare.h"
#include "Engine/Core/Lists.h"
#include "Engine/Core/RunStatic.h"
#include "Engine/Media/AudioClip.h"
#include "Engine/Media/AudioLabels.h"
#include "Engine/Media/SoundDecoder.h"
#include "Engine/Media/SoundVoice.h"

#include <cmath>

ENGINE_TYPE(Engine::AudioSource, Engine::Component, Volume, Mute, Pitch, Loop, PlayOnEnable, MixerGroup,
            IgnoreListenerVolume, clip_, Play, Pause, Unpause, Stop);

namespace Engine {
namespace {

/// Enabled sources of active objects, in the order they were enabled.
RunStatic<std::vector<Ref<AudioSource>>> activeSources;
/// The copy of them walked each frame, reused: a source enabled or disabled meanwhile changes only the list above.
RunStatic<std::vector<Ref<AudioSource>>> advancedSources;

} // namespace

AudioSource::AudioSource() = default;
AudioSource::~AudioSource() = default;

void AudioSource::SetClip(Ref<AudioClip> clip) {
    // Setting the same clip again leaves it playing undisturbed.
    if (clip == clip_) return;
    Stop();
    clip_ = clip;
}

void AudioSource::Play() {
    if (state_ == State::Paused) {
        Unpause();
        return;
    }
    if (!clip_ || !IsActiveAndEnabled()) return;
    // A clip of no length could not end or loop in any sensible way, so it never starts.
    if (!clip_->IsValid() || clip_->Length() <= 0) return;
    // Only a source already playing starts over; a stopped one keeps the time that SetTime gave
    // it.
    if (state_ == State::Playing) time_ = 0;
    state_ = State::Playing;
    StartVoice();
}

void AudioSource::Pause() {
    if (state_ != State::Playing) return;
    state_ = State::Paused;
    if (voice_) voice_->Pause();
}

void AudioSource::Unpause() {
    if (state_ != State::Paused) return;
    state_ = State::Playing;
    // The exchange clears the flag as it is read, so a later pause without SetTime resumes the
    // voice where it stood.
    if (std::exchange(resumeAtTime_, false)) {
        StartVoice();
    } else if (voice_) {
        voice_->Resume();
    }
}

void AudioSource::Stop() {
    state_ = State::Stopped;
    resumeAtTime_ = false;
    Rewind();
}

bool AudioSource::IsPlaying() const { return state_ == State::Playing && clip_ && IsActiveAndEnabled(); }

void AudioSource::SetTime(float seconds) {
    const double length = ClipLength();
    time_ = length > 0 ? std::clamp<double>(seconds, 0, length) : 0;
    // A playing voice is restarted at the new time, a paused one waits for Unpause, and a stopped
    // source just keeps the time for Play.
    if (state_ == State::Playing) StartVoice();
    if (state_ == State::Paused) resumeAtTime_ = true;
}

std::vector<Ref<AudioSource>> AudioSource::FindAllActive() {
    std::vector<Ref<AudioSource>>* sources = activeSources.IfCreated();
    return sources ? *sources : std::vector<Ref<AudioSource>>();
}

void AudioSource::SyncAll() {
    std::vector<Ref<AudioSource>>* sources = activeSources.IfCreated();
    if (!sources) return;
    for (const Ref<AudioSource> source : *sources) {
        if (!source->voice_ || source->state_ != State::Playing) continue;
        source->ApplySettings();
        source->voice_->Update();
    }
}

void AudioSource::AdvanceAll(double seconds) {
    std::vector<Ref<AudioSource>>* sources = activeSources.IfCreated();
    if (!sources) return;
    // Assigning into the kept vector reuses its memory from frame to frame.
    advancedSources->assign(sources->begin(), sources->end());
    for (const Ref<AudioSource> source : *advancedSources) {
        if (source) source->Advance(seconds);
    }
}

void AudioSource::Advance(double seconds) {
    if (state_ != State::Playing) return;
    const double length = ClipLength();
    // Half a second at a Pitch of 2 moves the time on by a whole second. A negative Pitch holds it
    // still.
    time_ += seconds * std::max(0.0f, Pitch);
    if (Time::HasElapsed(time_, static_cast<float>(length))) {
        if (!Loop || length <= 0) {
            Stop();
            return;
        }
        // Keeps what ran past the end: 3.2 seconds into a clip of 3 goes on at 0.2, so loops do
        // not drift.
        time_ = std::fmod(time_, length);
    }
}

void AudioSource::OnEnable() {
    // Listed before playing starts, and taken off the list before OnDisable stops the sound.
    activeSources->push_back(this);
    if (PlayOnEnable) Play();
}

void AudioSource::OnDisable() {
    Lists::RemoveFirst(*activeSources, Ref<AudioSource>(this));
    Stop();
}

void AudioSource::OnDestroy() { voice_.reset(); }

void AudioSource::OnFieldsWritten() {
    if (voice_) ApplySettings();
}

// Starts the voice at time_, making one first if there is none. A voice gets its sound only when
// it is made, so one that holds another clip is thrown away.
void AudioSource::StartVoice() {
    if (voiceClip_ != clip_) voice_.reset();
    if (!voice_) {
        voiceClip_ = clip_;
        voice_ = SoundVoice::Create();
        // Without a voice the source still counts as playing, and Advance ends it on time.
        if (!voice_) return;
        if (clip_->IsStreamed()) {
            if (std::unique_ptr<SoundDecoder> stream = clip_->OpenStream()) voice_->SetStream(std::move(stream));
        } else {
            voice_->SetSound(clip_->Samples());
        }
    }
    // Before Play, so that the first samples already have the right gain and pitch.
    ApplySettings();
    voice_->Play(time_);
}

void AudioSource::ApplySettings() {
    voice_->SetGain(Mute ? 0 : std::max(0.0f, Volume));
    voice_->SetPitch(std::clamp(Pitch, 0.01f, 10.0f));
    voice_->SetLooping(Loop);
}

void AudioSource::Rewind() {
    time_ = 0;
    if (voice_) voice_->Stop();
}

double AudioSource::ClipLength() const { return clip_ ? clip_->Length() : 0; }

} // namespace Engine
