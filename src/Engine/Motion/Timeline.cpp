/*
 * Plays the tracks of a timeline asset by comparing one clock, time_, with the ranges of their
 * clips. Playing timelines sit in a per-run list that the motion step walks: Advance moves the
 * clock and handles the end, and Evaluate makes objects and sounds match the new time. Each
 * Timeline keeps its mutes and sound keys by track and clip index, while the sound output and the
 * key counter are shared by the run. Play, Pause and SetTime evaluate at once, so their effect
 * does not wait for a frame.
 */
#include "Engine/Motion/Timeline.h"

#include "Engine/Core/Declare.h"
#include "Engine/Core/RunStatic.h"
#include "Engine/Core/Systems.h"
#include "Engine/Core/Time.h"
#include "Engine/Scenes/SceneObject.h"

#include <algorithm>
#include <cmath>

ENGINE_ENUM(Engine::TrackKind, Activation, Audio);
ENGINE_ENUM(Engine::WrapMode, Hold, Loop, None);
ENGINE_RECORD(Engine::TimelineClip, Start, Duration, Sound, Volume);
ENGINE_RECORD(Engine::TimelineTrack, Name, Kind, Target, Muted, Clips);
ENGINE_TYPE(Engine::TimelineAsset, Engine::Asset, Duration, Tracks);
ENGINE_TYPE(Engine::Timeline, Engine::Component, Asset, PlayOnAwake, Wrap, UnscaledTime, Play, Pause, Resume, Stop);

namespace Engine {

/// The playing timelines and the sound output of the run.
struct PlayingTimelines {
    std::vector<Ref<Timeline>> playing;
    /// The copy walked each frame, reused: a timeline started or stopped meanwhile changes only `playing`.
    std::vector<Ref<Timeline>> walked;
    std::shared_ptr<TimelineSound> sound;
    // Raised before each use, so 0 is free to mean that a clip has no sound.
    uint64_t lastKey = 0;

    static void AdvanceAll() {
        PlayingTimelines* state = all.IfCreated();
        if (!state) return;
        // Pause and Stop only clear playing_; the entry itself leaves the list here, at the next
        // step.
        std::erase_if(state->playing, [](const Ref<Timeline>& timeline) { return !timeline || !timeline->playing_; });
        state->walked.assign(state->playing.begin(), state->playing.end());
        for (const Ref<Timeline>& timeline : state->walked) {
            if (timeline && timeline->playing_) Guard(timeline, [&] { timeline->Advance(); });
        }
    }

    static inline RunStatic<PlayingTimelines> all;
};

ENGINE_SYSTEM(SystemStep::Motion, 620, &PlayingTimelines::AdvanceAll);

void Timelines::SetSound(std::shared_ptr<TimelineSound> sound) { PlayingTimelines::all->sound = std::move(sound); }

namespace {

// The end is excluded, so of two clips running 1 to 3 and 3 to 5 only the second covers 3.
bool Covers(const TimelineClip& clip, double time) { return time >= clip.Start && time < clip.Start + clip.Duration; }

} // namespace

void Timeline::OnEnable() {
    // Counts for the first enabling only: a timeline paused by OnDisable then waits for Play or
    // Resume.
    if (PlayOnAwake && !std::exchange(startedOnce_, true)) Play();
}

void Timeline::OnDisable() { Pause(); }

double Timeline::Duration() const {
    if (!Asset) return 0;
    if (Asset->Duration > 0) return Asset->Duration;
    double end = 0;
    for (const TimelineTrack& track : Asset->Tracks) {
        for (const TimelineClip& clip : track.Clips) end = std::max(end, clip.Start + clip.Duration);
    }
    return end;
}

void Timeline::Play() {
    if (!Asset) return;
    std::vector<Ref<Timeline>>& playing = PlayingTimelines::all->playing;
    // After a Pause in the same frame the entry is still listed, and a second one would advance
    // the clock twice a step.
    if (std::find(playing.begin(), playing.end(), Ref<Timeline>(this)) == playing.end()) playing.emplace_back(this);
    playing_ = true;
    // Seeking makes sounds that were paused, and so still have a key, play again from the present
    // offset.
    Evaluate(/*seeked=*/true);
}

void Timeline::Pause() {
    if (!playing_) return;
    // Cleared before evaluating, as this is what makes Evaluate pause the sounds and keep their
    // keys.
    playing_ = false;
    Evaluate(/*seeked=*/false);
}

void Timeline::Stop() {
    playing_ = false;
    time_ = 0;
    SilenceAll();
    if (!Asset) return;
    for (const TimelineTrack& track : Asset->Tracks) {
        if (track.Kind != TrackKind::Activation) continue;
        // Hides the targets of muted tracks as well, which Evaluate leaves alone.
        if (const Ref<SceneObject> target = Owner().FindChild(track.Target)) target->SetActive(false);
    }
}

void Timeline::SetTime(double seconds) {
    // NaN is replaced first because clamp would let it through. Without an asset the duration is
    // 0, and so is the time.
    time_ = std::clamp(std::isnan(seconds) ? 0 : seconds, 0.0, Duration());
    Evaluate(/*seeked=*/true);
}

void Timeline::SetTrackMuted(std::string_view track, bool muted) {
    if (!Asset) return;
    muted_.resize(Asset->Tracks.size());
    for (size_t i = 0; i < Asset->Tracks.size(); ++i) {
        // Every track of that name changes, as names need not be unique.
        if (Asset->Tracks[i].Name == track) muted_[i] = muted;
    }
    Evaluate(/*seeked=*/true);
}

void Timeline::Advance() {
    const double end = Duration();
    // Written in full because the member Time() hides the engine's Time here.
    time_ += UnscaledTime ? ::Engine::Time::UnscaledDelta() : ::Engine::Time::Delta();
    if (time_ < end) {
        Evaluate(/*seeked=*/false);
        return;
    }
    switch (Wrap) {
    // The timeline stays in play, so each later step comes back here until it is paused or
    // stopped.
    case WrapMode::Hold:
        time_ = end;
        Evaluate(/*seeked=*/false);
        break;
    case WrapMode::Loop:
        // Carries the overshoot on: 10.3 s of a 10 s timeline becomes 0.3. An empty timeline stays
        // at 0, as fmod by zero gives NaN.
        time_ = end > 0 ? std::fmod(time_, end) : 0;
        // Drops the old keys, so a clip that covers both the end and the start begins afresh.
        SilenceAll();
        Evaluate(/*seeked=*/true);
        break;
    case WrapMode::None:
        time_ = end;
        Evaluate(/*seeked=*/false);
        Stop();
        break;
    }
}

void Timeline::Evaluate(bool seeked) {
    if (!Asset) return;
    const std::vector<TimelineTrack>& tracks = Asset->Tracks;
    // Follows the asset's present track count, so the indexing below stays in range; added tracks
    // start unmuted.
    muted_.resize(tracks.size());
    sounding_.resize(tracks.size());
    TimelineSound* sound = PlayingTimelines::all->sound.get();
    for (size_t i = 0; i < tracks.size(); ++i) {
        const TimelineTrack& track = tracks[i];
        const bool muted = track.Muted || muted_[i];
        if (track.Kind == TrackKind::Activation) {
            const Ref<SceneObject> target = Owner().FindChild(track.Target);
            // A muted activation track leaves its object as it is, shown or hidden.
            if (!target || muted) continue;
            const bool shown = std::any_of(track.Clips.begin(), track.Clips.end(),
                                           [&](const TimelineClip& clip) { return Covers(clip, time_); });
            if (target->IsActiveSelf() != shown) target->SetActive(shown);
            continue;
        }
        std::vector<uint64_t>& keys = sounding_[i];
        keys.resize(track.Clips.size());
        for (size_t j = 0; j < track.Clips.size(); ++j) {
            const TimelineClip& clip = track.Clips[j];
            const bool audible = playing_ && !muted && Covers(clip, time_);
            if (!sound) continue;
            if (!audible && keys[j]) {
                // A clip loses its sound when play moves past it, its track is muted or the time
                // is moved away. Only a pause within the clip keeps the key: pausing at 3 s in a
                // clip from 2 to 5 holds it, and SetTime(6) then stops it.
                if (playing_ || muted || !Covers(clip, time_)) {
                    sound->Stop(std::exchange(keys[j], 0));
                } else {
                    sound->Pause(keys[j]);
                }
            } else if (audible && (!keys[j] || seeked)) {
                // A sound that already has a key keeps it, so a seek moves that sound instead of
                // starting another. At 3.5 s a clip that starts at 2 is played from 1.5.
                if (!keys[j]) keys[j] = ++PlayingTimelines::all->lastKey;
                sound->Play(keys[j], clip.Sound, time_ - clip.Start, clip.Volume);
            }
        }
    }
}

void Timeline::SilenceAll() {
    TimelineSound* sound = PlayingTimelines::all->sound.get();
    for (std::vector<uint64_t>& keys : sounding_) {
        for (uint64_t& key : keys) {
            if (key && sound) sound->Stop(key);
            key = 0;
        }
    }
}

} // namespace Engine
