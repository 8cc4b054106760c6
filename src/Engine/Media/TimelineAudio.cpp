#include "Engine/Media/TimelineAudio.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/RunStatic.h"
#include "Engine/Media/AudioClip.h"
#include "Engine/Media/SoundDecoder.h"
#include "Engine/Media/SoundVoice.h"
#include "Engine/Motion/Timeline.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <utility>

namespace Engine {
namespace {

/// The sound output of timelines: a voice per playing clip, kept while the clip is paused so it can go on.
class TimelineVoices : public TimelineSound {
public:
    void Play(uint64_t key, const std::string& sound, double offset, float volume) override {
        Playing& playing = playing_[key];
        if (!std::exchange(playing.opened, true)) Open(playing, sound);
        if (!playing.voice) return;
        playing.voice->SetGain(std::max(0.0f, volume));
        // Past the end of the sound the clip is silent; the voice would not start there.
        if (offset >= playing.clip->Length()) {
            playing.voice->Stop();
            return;
        }
        playing.voice->Play(std::max(0.0, offset));
    }

    void Pause(uint64_t key) override {
        const auto found = playing_.find(key);
        if (found != playing_.end() && found->second.voice) found->second.voice->Pause();
    }

    void Stop(uint64_t key) override { playing_.erase(key); }

    void Update() {
        for (auto& [key, playing] : playing_) {
            if (playing.voice) playing.voice->Update();
        }
    }

private:
    struct Playing {
        Ref<AudioClip> clip;
        std::unique_ptr<SoundVoice> voice;
        bool opened = false;
    };

    /// Leaves the voice null for a missing or damaged sound, or with no device; a missing one is logged once a clip.
    static void Open(Playing& playing, const std::string& sound) {
        playing.clip = AudioClip::LoadResource(sound);
        if (!playing.clip) {
            Log::Error(fmt::format("A timeline plays the sound {}, which does not exist.", sound));
            return;
        }
        if (!playing.clip->IsValid() || playing.clip->Length() <= 0) return;
        std::unique_ptr<SoundVoice> voice = SoundVoice::Create();
        if (!voice) return;
        if (playing.clip->IsStreamed()) {
            std::unique_ptr<SoundDecoder> stream = playing.clip->OpenStream();
            if (!stream) return;
            voice->SetStream(std::move(stream));
        } else {
            voice->SetSound(playing.clip->Samples());
        }
        playing.voice = std::move(voice);
    }

    std::map<uint64_t, Playing> playing_;
};

RunStatic<std::shared_ptr<TimelineVoices>> voices;

} // namespace

void TimelineAudio::Start() {
    *voices = std::make_shared<TimelineVoices>();
    Timelines::SetSound(*voices);
}

void TimelineAudio::Update() {
    std::shared_ptr<TimelineVoices>* output = voices.IfCreated();
    if (output && *output) (*output)->Update();
}

void TimelineAudio::Stop() {
    std::shared_ptr<TimelineVoices>* output = voices.IfCreated();
    if (!output || !*output) return;
    Timelines::SetSound(nullptr);
    output->reset();
}

} // namespace Engine
