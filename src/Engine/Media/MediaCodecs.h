#pragma once

#include "Engine/Core/Geometry.h"
#include "Engine/Media/SoundDecoder.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

/// What a video file holds, known once it has been opened.
struct VideoInfo {
    Vec2i size;
    /// Seconds; from the header, or 0 when it gives none.
    double length = 0;
    /// 0 when there is no sound.
    int soundFrequency = 0;
    int soundChannels = 0;
};

/// A picture of the video: RGBA, rows from the top.
struct VideoFrame {
    double time = 0;
    std::vector<uint8_t> rgba;
};

/// Takes what a video's decoding yields, on the decoding thread, in the file's order.
class VideoSink {
public:
    virtual ~VideoSink() = default;
    /// False once no more pictures are wanted; the decoding then stops.
    virtual bool Picture(VideoFrame frame) = 0;
    /// Interleaved 16-bit samples of the video's sound.
    virtual void Sound(std::basic_string<int16_t> samples) = 0;
};

/// How a video's decoding ended.
struct VideoDecoding {
    /// Empty unless the file is damaged.
    std::string error;
    /// The sink wanted no more.
    bool stopped = false;
    int pictures = 0;
    /// When the last picture stops showing.
    double endTime = 0;
};

/// The decoders of sound and video files. They live in a module of their own (mournvale_media.so beside the
/// program), opened on the first decode: the libraries they need are more than all the rest of the game's, and
/// opening them at start would cost a good part of the time to the first picture.
class MediaCodecs {
public:
    /// The symbol of the module that hands out its decoders.
    static constexpr const char* kEntry = "MournValeMediaCodecs";

    /// Opens the module the first time; null, logged once, when it cannot be opened. Any thread.
    static const MediaCodecs* Get();

    virtual ~MediaCodecs() = default;
    /// Null, with `error` set, when there is no sound to decode.
    virtual std::unique_ptr<SoundDecoder> OpenSound(std::shared_ptr<const std::string> bytes,
                                                    std::string& error) const = 0;
    /// Decodes the whole video into `sink`, filling `info` before the first picture.
    virtual VideoDecoding DecodeVideo(std::shared_ptr<const std::string> bytes, VideoInfo& info,
                                      VideoSink& sink) const = 0;
};

} // namespace Engine
