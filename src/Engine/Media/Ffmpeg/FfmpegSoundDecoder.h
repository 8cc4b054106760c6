#pragma once

#include "Engine/Media/Ffmpeg/MediaFile.h"
#include "Engine/Media/SoundDecoder.h"

namespace Engine {

/// The sound decoder of the media module, on FFmpeg.
class FfmpegSoundDecoder final : public SoundDecoder {
public:
    /// Null, with `error` set, when there is no sound to decode.
    static std::unique_ptr<SoundDecoder> Open(std::shared_ptr<const std::string> bytes, std::string& error);

    int Frequency() const override { return converter_.Frequency(); }
    int Channels() const override { return converter_.Channels(); }
    double DeclaredLength() const override { return declaredLength_; }
    bool Read(std::basic_string<int16_t>& out, size_t frames) override;
    const std::string& Error() const override { return error_; }
    bool Seek(double seconds) override;

private:
    FfmpegSoundDecoder() = default;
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
