/*
 * Decodes one video on a worker thread and passes pictures and sound to the main thread through
 * members guarded by one mutex. Run reads the file and drives the codec, whose results arrive
 * through Handover, while the main thread polls with TakeFrame and TakeSound. The condition
 * variable works both ways: taking frames or stopping wakes the worker, and a new picture or the
 * end of decoding wakes WaitFor.
 */
#include "Engine/Media/VideoDecoder.h"

#include <fmt/format.h>

#include <chrono>

namespace Engine {
namespace {

/// Frames decoded ahead of the one shown.
constexpr size_t kFramesAhead = 6;
/// A video whose last frame falls short of its header's length by more than this was cut short.
constexpr double kTruncationSlack = 0.25;

} // namespace

/// Hands what the decoding thread decodes over to the main thread, waiting while enough pictures are ahead.
struct VideoDecoder::Handover final : VideoSink {
    VideoDecoder& decoder;
    const VideoInfo& info;

    Handover(VideoDecoder& decoder, const VideoInfo& info) : decoder(decoder), info(info) {}

    bool Picture(VideoFrame frame) override {
        std::unique_lock lock(decoder.mutex_);
        decoder.changed_.wait(lock, [&] { return decoder.stopping_ || decoder.frames_.size() < kFramesAhead; });
        if (decoder.stopping_) return false;
        // Published with the first picture, so a file that yields none has no Info() beside its
        // error.
        if (!decoder.info_) decoder.info_ = info;
        decoder.decodedUpTo_ = frame.time;
        decoder.frames_.push_back(std::move(frame));
        decoder.changed_.notify_all();
        return true;
    }

    void Sound(std::basic_string<int16_t> samples) override {
        const std::scoped_lock lock(decoder.mutex_);
        decoder.sound_ += samples;
    }
};

// The module is opened here, on the main thread, so that a failure to open it is logged there.
VideoDecoder::VideoDecoder(ContentFile file)
    : file_(std::move(file)), codecs_(MediaCodecs::Get()), thread_([this] { Run(); }) {}

VideoDecoder::~VideoDecoder() {
    {
        // Set under the lock, so the worker cannot miss it between testing its condition and going
        // to sleep; the join would then never return.
        const std::scoped_lock lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

std::optional<VideoInfo> VideoDecoder::Info() const {
    const std::scoped_lock lock(mutex_);
    return info_;
}

std::string VideoDecoder::Error() const {
    const std::scoped_lock lock(mutex_);
    return error_;
}

bool VideoDecoder::IsFinished() const {
    const std::scoped_lock lock(mutex_);
    return finished_;
}

double VideoDecoder::EndTime() const {
    const std::scoped_lock lock(mutex_);
    return endTime_;
}

bool VideoDecoder::TakeFrame(double time, VideoFrame& frame) {
    bool taken = false;
    {
        const std::scoped_lock lock(mutex_);
        // At time 0.04, of frames stamped 0, 0.033 and 0.067, the second ends up in frame: the
        // first is overwritten and the third stays queued.
        while (!frames_.empty() && frames_.front().time <= time + kVideoStampSlack) {
            frame = std::move(frames_.front());
            frames_.pop_front();
            taken = true;
        }
    }
    if (taken) changed_.notify_all();
    return taken;
}

std::basic_string<int16_t> VideoDecoder::TakeSound() {
    const std::scoped_lock lock(mutex_);
    return std::exchange(sound_, {});
}

// The caller holds mutex_. A picture beyond the due time proves that the due ones are in; a full
// queue counts too, because the worker then sleeps until frames are taken.
bool VideoDecoder::Ready(double time) const {
    return finished_ || decodedUpTo_ > time + kVideoStampSlack || frames_.size() >= kFramesAhead;
}

void VideoDecoder::WaitFor(double time, double mostSeconds) const {
    std::unique_lock lock(mutex_);
    changed_.wait_for(lock, std::chrono::duration<double>(mostSeconds), [&] { return Ready(time); });
}

void VideoDecoder::Run() {
    VideoInfo info;
    VideoDecoding decoding;
    std::optional<std::string> bytes = file_.Read();
    if (!bytes) {
        decoding.error = "unreadable";
    } else if (!codecs_) {
        decoding.error = "undecodable without the media module";
    } else {
        Handover handover(*this, info);
        decoding = codecs_->DecodeVideo(std::make_shared<const std::string>(std::move(*bytes)), info, handover);
        if (decoding.stopped) return;
    }
    std::string& error = decoding.error;
    const double end = decoding.endTime;
    if (error.empty() && decoding.pictures == 0) error = "without a single picture";
    // With a header length of 10 s, an end at 9.8 passes and one at 9.7 is an error.
    if (error.empty() && info.length > end + kTruncationSlack)
        error = fmt::format("cut short ({:.2f} of {:.2f} s)", end, info.length);

    const std::scoped_lock lock(mutex_);
    // From here on, a finished decoder without an Info() has an error text, which VideoPlayer puts
    // in its message.
    if (!info_ && error.empty()) info_ = info;
    error_ = error;
    endTime_ = std::max(0.0, end);
    finished_ = true;
    changed_.notify_all();
}

} // namespace Engine
