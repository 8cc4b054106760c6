#pragma once

#include "Engine/Media/MediaFile.h"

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

/// Reads the first sound stream of a file, piece by piece. Any one thread at a time.
class SoundDecoder {
public:
    /// Null, with `error` set, when there is no sound to decode.
    static std::unique_ptr<SoundDecoder> Open(std::shared_ptr<const std::string> bytes, std::string& error);

    int Frequency() const { return converter_.Frequency(); }
    int Channels() const { return converter_.Channels(); }
    /// As the header gives it; 0 when it gives none.
    double DeclaredLength() const { return declaredLength_; }

    /// Appends up to `frames` frames. False once the sound is over or damaged; then Error() tells which.
    bool Read(std::basic_string<int16_t>& out, size_t frames);
    const std::string& Error() const { return error_; }
    /// Reads on from there.
    bool Seek(double seconds);

    /// The whole sound; null, with `error` set, when it is damaged or cut short.
    static std::shared_ptr<DecodedSound> DecodeAll(std::shared_ptr<const std::string> bytes, std::string& error);

private:
    SoundDecoder() = default;
    bool DecodeMore();
    bool Fail(std::string error);

    std::unique_ptr<MediaFile> file_;
    MediaPointer<AVCodecContext> decoder_;
    MediaPointer<AVPacket> packet_;
    MediaPointer<AVFrame> frame_;
    SampleConverter converter_;
    int stream_ = -1;
    double declaredLength_ = 0;
    std::basic_string<int16_t> pending_;
    /// After a seek, samples before this time are dropped.
    double seekTarget_ = -1;
    bool flushing_ = false;
    bool ended_ = false;
    std::string error_;
};

} // namespace Engine
