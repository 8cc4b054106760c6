#pragma once

#include "Engine/Content/ContentFiles.h"
#include "Engine/Media/MediaCodecs.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace Engine {

/// Containers round timestamps to the millisecond, so a frame may be stamped a little after its time.
inline constexpr double kVideoStampSlack = 0.002;

/// Decodes a video and its sound on a thread of its own, which touches no engine object, a few frames ahead of what
/// the main thread has taken. Every method is for the main thread.
class VideoDecoder {
public:
    explicit VideoDecoder(ContentFile file);
    ~VideoDecoder();
    VideoDecoder(const VideoDecoder&) = delete;
    VideoDecoder& operator=(const VideoDecoder&) = delete;

    /// Set once the file is open and its first frame decoded.
    std::optional<VideoInfo> Info() const;
    /// Empty unless the file is damaged, missing or cut short.
    std::string Error() const;
    /// True once every frame has been decoded, or decoding has failed.
    bool IsFinished() const;
    /// The time at which the last frame stops showing, once finished.
    double EndTime() const;

    /// The newest frame due at `time`, dropping older ones; false when none is due.
    bool TakeFrame(double time, VideoFrame& frame);
    /// The sound decoded so far: interleaved 16-bit samples.
    std::basic_string<int16_t> TakeSound();
    /// Blocks until the frames up to `time` are decoded, the decoding is over or the time limit passes; for the
    /// fixed clock, on which a run must show the same frames every time.
    void WaitFor(double time, double mostSeconds) const;

private:
    struct Handover;

    void Run();
    bool Ready(double time) const;

    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    ContentFile file_;
    /// Null when media decoding is not available.
    const MediaCodecs* codecs_;
    std::optional<VideoInfo> info_;
    std::deque<VideoFrame> frames_;
    std::basic_string<int16_t> sound_;
    std::string error_;
    double decodedUpTo_ = -1;
    double endTime_ = 0;
    bool finished_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

} // namespace Engine
