#pragma once

#include <memory>
#include <string>

namespace Engine {

struct DecodedSound;
class SoundDecoder;

/// One sound on the output device: a whole decoded sound, or a stream of samples queued in short buffers. Main thread.
class SoundVoice {
public:
    /// Null when there is no sound device.
    static std::unique_ptr<SoundVoice> Create();
    ~SoundVoice();
    SoundVoice(const SoundVoice&) = delete;
    SoundVoice& operator=(const SoundVoice&) = delete;

    void SetSound(std::shared_ptr<const DecodedSound> sound);
    /// Decodes ahead of the playback, starting over at the end when looping.
    void SetStream(std::unique_ptr<SoundDecoder> decoder);
    /// For samples that the caller queues itself.
    void SetFormat(int frequency, int channels);
    void Queue(const int16_t* samples, size_t frames);
    /// Seconds of sound queued and not yet played.
    double QueuedSeconds() const;

    void SetGain(float gain);
    void SetPitch(float pitch);
    void SetLooping(bool looping);

    void Play(double from);
    void Pause();
    void Resume();
    void Stop();

    /// Gives back played buffers and decodes ahead. Once a frame.
    void Update();

private:
    SoundVoice() = default;
    void Refill();
    void Unqueue();
    void StopAndClear();

    unsigned source_ = 0;
    std::shared_ptr<const DecodedSound> sound_;
    std::unique_ptr<SoundDecoder> decoder_;
    int frequency_ = 0;
    int channels_ = 0;
    size_t queuedFrames_ = 0;
    /// The piece being decoded, kept for its capacity: a streamed sound refills every few frames.
    std::basic_string<int16_t> piece_;
    bool looping_ = false;
    bool playing_ = false;
};

} // namespace Engine
