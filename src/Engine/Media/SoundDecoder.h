#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace Engine {

/// A whole sound in memory: interleaved 16-bit samples.
struct DecodedSound {
    int frequency = 0;
    int channels = 0;
    std::basic_string<int16_t> samples;

    double Length() const { return frequency > 0 ? static_cast<double>(samples.size()) / channels / frequency : 0; }
};

/// Reads the first sound stream of a file, piece by piece. Any one thread at a time. The decoding itself lives in
/// the media module (MediaCodecs).
class SoundDecoder {
public:
    /// Null, with `error` set, when there is no sound to decode.
    static std::unique_ptr<SoundDecoder> Open(std::shared_ptr<const std::string> bytes, std::string& error);
    /// The whole sound; null, with `error` set, when it is damaged or cut short.
    static std::shared_ptr<DecodedSound> DecodeAll(std::shared_ptr<const std::string> bytes, std::string& error);

    SoundDecoder(const SoundDecoder&) = delete;
    SoundDecoder& operator=(const SoundDecoder&) = delete;
    virtual ~SoundDecoder() = default;

    virtual int Frequency() const = 0;
    virtual int Channels() const = 0;
    /// As the header gives it; 0 when it gives none.
    virtual double DeclaredLength() const = 0;

    /// Appends up to `frames` frames. False once the sound is over or damaged; then Error() tells which.
    virtual bool Read(std::basic_string<int16_t>& out, size_t frames) = 0;
    virtual const std::string& Error() const = 0;
    /// Reads on from there.
    virtual bool Seek(double seconds) = 0;

protected:
    SoundDecoder() = default;
};

} // namespace Engine
