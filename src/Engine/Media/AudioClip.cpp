/*
 * Reads a sound's file on first need, or ahead of time on a worker thread, and keeps either its
 * decoded samples or its undecoded bytes for streaming. Both ways fill a Loading, which Examine
 * waits for and Take moves into the clip. The getters go through Examine first, so any of them may
 * block on reading and decoding. Evict drops the data but keeps the facts already learned, and
 * Samples and OpenStream read the file again when they find it gone.
 */
#include "Engine/Media/AudioClip.h"

#include "Engine/Content/ContentFiles.h"
#include "Engine/Content/Resources.h"
#include "Engine/Core/Declare.h"
#include "Engine/Core/Jobs.h"
#include "Engine/Core/Log.h"
#include "Engine/Media/SoundDecoder.h"

#include <fmt/format.h>

ENGINE_TYPE(Engine::AudioClip, Engine::Asset);

namespace Engine {

/// What reading a clip's file found out; filled on a worker thread when prefetched.
struct AudioClip::Loading {
    ContentFile file;
    Job job;
    double length = 0;
    int frequency = 0;
    int channels = 0;
    bool streamed = false;
    std::shared_ptr<const DecodedSound> samples;
    std::shared_ptr<const std::string> streamBytes;
    std::string error;

    void Load() {
        std::optional<std::string> read = file.Read();
        if (!read) {
            error = "unreadable";
            return;
        }
        auto bytes = std::make_shared<const std::string>(std::move(*read));
        std::unique_ptr<SoundDecoder> decoder = SoundDecoder::Open(bytes, error);
        if (!decoder) return;
        frequency = decoder->Frequency();
        channels = decoder->Channels();
        // Exactly 10 seconds is still decoded whole; 10.5 is streamed. A streamed clip takes its
        // length from what the file declares, as nothing has been decoded yet.
        if (decoder->DeclaredLength() > kStreamAbove) {
            streamed = true;
            length = decoder->DeclaredLength();
            streamBytes = std::move(bytes);
            return;
        }
        samples = SoundDecoder::DecodeAll(bytes, error);
        // When decoding fails the length stays 0 and the error is left for Take to report.
        if (samples) length = samples->Length();
    }
};

AudioClip::AudioClip() = default;
AudioClip::~AudioClip() = default;

Ref<AudioClip> AudioClip::LoadResource(const std::string& name) {
    std::optional<ContentFile> file = Resources::FindFile(name, {".ogg", ".wav", ".mp3"});
    return file ? FromFile(name, std::move(*file)) : nullptr;
}

Ref<AudioClip> AudioClip::FromFile(std::string name, ContentFile file) {
    Ref<AudioClip> clip = CreateAsset<AudioClip>(std::move(name));
    clip->file_ = std::make_unique<ContentFile>(std::move(file));
    return clip;
}

double AudioClip::Length() {
    Examine();
    return length_;
}

int AudioClip::Frequency() {
    Examine();
    return frequency_;
}

int AudioClip::Channels() {
    Examine();
    return channels_;
}

bool AudioClip::IsStreamed() {
    Examine();
    return streamed_;
}

bool AudioClip::IsValid() {
    Examine();
    return valid_;
}

void AudioClip::Prefetch() {
    // Nothing to fetch when the data is held already or the clip is known to be bad. An evicted
    // clip passes, although it has been examined.
    if (examined_ && (samples_ || streamBytes_ || !valid_)) return;
    if (loading_ || !file_) return;
    loading_ = std::make_shared<Loading>();
    loading_->file = *file_;
    // The job shares ownership of the Loading and touches nothing of the clip itself.
    loading_->job = Jobs::Run([loading = loading_] { loading->Load(); });
}

bool AudioClip::FinishPrefetch(bool wait) {
    if (!loading_) return true;
    if (!wait && !loading_->job.IsFinished()) return false;
    Examine();
    return true;
}

void AudioClip::Evict() {
    // The job is waited for before its result is dropped. If the clip was never examined, the next
    // getter starts from the file again.
    if (loading_) loading_->job.Finish();
    loading_.reset();
    samples_.reset();
    streamBytes_.reset();
}

std::shared_ptr<const DecodedSound> AudioClip::Samples() {
    Examine();
    if (valid_ && !streamed_ && !samples_) {
        // Evicted since: read again.
        Loading again{*file_};
        again.Load();
        samples_ = again.samples;
    }
    return samples_;
}

std::unique_ptr<SoundDecoder> AudioClip::OpenStream() {
    Examine();
    if (!valid_ || !streamed_) return nullptr;
    if (!streamBytes_) {
        Loading again{*file_};
        again.Load();
        streamBytes_ = again.streamBytes;
    }
    std::string error;
    return streamBytes_ ? SoundDecoder::Open(streamBytes_, error) : nullptr;
}

// Gets the clip's facts on the calling thread: takes over a prefetch if one is under way, and
// otherwise loads here and now.
void AudioClip::Examine() {
    // An examined clip with a Loading is one prefetched after an eviction, whose data must still
    // be taken in.
    if (examined_ && !loading_) return;
    if (!loading_) {
        if (!file_) {
            examined_ = true;
            valid_ = false;
            return;
        }
        loading_ = std::make_shared<Loading>();
        loading_->file = *file_;
        loading_->Load();
    }
    loading_->job.Finish();
    Take(*loading_);
    loading_.reset();
}

void AudioClip::Take(Loading& loaded) {
    // Length, format and errors are taken from the first load only. Later loads replace just the
    // data, so a clip logs its error once.
    const bool first = !examined_;
    examined_ = true;
    samples_ = std::move(loaded.samples);
    streamBytes_ = std::move(loaded.streamBytes);
    if (!first) return;
    length_ = loaded.length;
    frequency_ = loaded.frequency;
    channels_ = loaded.channels;
    streamed_ = loaded.streamed;
    if (!loaded.error.empty()) Report(loaded.error);
}

void AudioClip::Report(const std::string& error) {
    // From here on Samples and OpenStream do not try the file again.
    valid_ = false;
    Log::Error(fmt::format("The sound {} is {}.", Name(), error), *this);
}

} // namespace Engine
