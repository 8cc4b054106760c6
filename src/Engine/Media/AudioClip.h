#pragma once

#include "Engine/Core/Asset.h"

#include <memory>

namespace Engine {

struct ContentFile;
struct DecodedSound;
class SoundDecoder;

/// A sound from the content: an effect, decoded whole the first time it is needed, or music, which is streamed.
/// A damaged file logs one error and then plays as silence of no length.
class AudioClip : public Asset {
public:
    AudioClip();
    ~AudioClip() override;

    /// Sounds longer than this are streamed rather than decoded whole.
    static constexpr double kStreamAbove = 10;

    /// Seconds; 0 for a damaged clip.
    double Length();
    int Frequency();
    int Channels();
    bool IsStreamed();
    /// False once the file turned out to be damaged.
    bool IsValid();
    /// Whether its samples or its file's bytes are held now; a clip from content reads them again when needed.
    bool IsInMemory() const { return samples_ || streamBytes_; }

    /// A ".ogg", ".wav" or ".mp3" resource; none when there is no such file.
    static Ref<AudioClip> LoadResource(const std::string& name);
    /// A clip made from a file, for callers that find their own.
    static Ref<AudioClip> FromFile(std::string name, ContentFile file);

    void Prefetch() override;
    bool FinishPrefetch(bool wait) override;
    void Evict() override;

    // For the engine's sound output.
    /// The whole decoded sound of a clip that is not streamed, or null when it is damaged.
    std::shared_ptr<const DecodedSound> Samples();
    /// A decoder for a streamed clip, or null when it is damaged.
    std::unique_ptr<SoundDecoder> OpenStream();

private:
    struct Loading;

    void Examine();
    void Take(Loading& loaded);
    void Report(const std::string& error);

    std::unique_ptr<ContentFile> file_;
    std::shared_ptr<Loading> loading_;
    std::shared_ptr<const DecodedSound> samples_;
    std::shared_ptr<const std::string> streamBytes_;
    bool streamed_ = false;
    double length_ = 0;
    int frequency_ = 0;
    int channels_ = 0;
    bool examined_ = false;
    bool valid_ = true;
};

} // namespace Engine
