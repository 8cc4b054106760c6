#pragma once

#include <cstdint>
#include <memory>
#include <string>

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVIOContext;
struct AVPacket;
struct SwrContext;

namespace Engine {

/// A media file opened from bytes in memory, so that files inside archives play as well as those on the disk.
/// Usable on any one thread at a time.
class MediaFile {
public:
    /// Null, with `error` set, when the bytes are not a media file.
    static std::unique_ptr<MediaFile> Open(std::shared_ptr<const std::string> bytes, std::string& error);
    ~MediaFile();

    AVFormatContext* Format() const { return format_; }
    /// The best stream of that kind (an AVMediaType), or -1.
    int FindStream(int mediaType) const;
    /// A decoder for the stream; null, with `error` set, when there is none.
    AVCodecContext* OpenDecoder(int stream, std::string& error) const;
    /// The stream's length in seconds as its header gives it; 0 when it gives none.
    double DeclaredLength(int stream) const;

private:
    MediaFile() = default;
    static int ReadBytes(void* opaque, uint8_t* buffer, int size);
    static int64_t SeekBytes(void* opaque, int64_t offset, int whence);

    std::shared_ptr<const std::string> bytes_;
    int64_t position_ = 0;
    AVIOContext* io_ = nullptr;
    AVFormatContext* format_ = nullptr;
};

/// What an FFmpeg error code means, for log lines.
std::string MediaError(int code);

/// Turns decoded audio frames into interleaved 16-bit samples of one or two channels at the frame's own rate.
class SampleConverter {
public:
    SampleConverter() = default;
    SampleConverter(const SampleConverter&) = delete;
    SampleConverter& operator=(const SampleConverter&) = delete;
    ~SampleConverter();

    /// Set up for the decoder's output; false when it cannot be converted.
    bool Prepare(const AVCodecContext& decoder);
    int Channels() const { return channels_; }
    int Frequency() const { return frequency_; }
    /// Appends the frame's samples, dropping the first `skipFrames`.
    bool Convert(const AVFrame& frame, std::basic_string<int16_t>& out, int skipFrames = 0);

private:
    SwrContext* resampler_ = nullptr;
    int channels_ = 0;
    int frequency_ = 0;
};

/// Frees FFmpeg's objects at the end of a scope.
struct MediaDeleter {
    void operator()(AVCodecContext* context) const;
    void operator()(AVFrame* frame) const;
    void operator()(AVPacket* packet) const;
};
template <class T> using MediaPointer = std::unique_ptr<T, MediaDeleter>;

} // namespace Engine
