#include "Engine/Media/VideoDecoder.h"

#include "Engine/Media/MediaFile.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

#include <fmt/format.h>

#include <chrono>

namespace Engine {
namespace {

/// Frames decoded ahead of the one shown.
constexpr size_t kFramesAhead = 6;
/// A video whose last frame falls short of its header's length by more than this was cut short.
constexpr double kTruncationSlack = 0.25;

double Seconds(int64_t timestamp, AVRational base) {
    return timestamp == AV_NOPTS_VALUE ? -1 : static_cast<double>(timestamp) * av_q2d(base);
}

} // namespace

/// The decoding thread's own state.
struct VideoDecoder::Reader {
    std::unique_ptr<MediaFile> file;
    int videoStream = -1;
    int soundStream = -1;
    MediaPointer<AVCodecContext> video;
    MediaPointer<AVCodecContext> sound;
    MediaPointer<AVPacket> packet{av_packet_alloc()};
    MediaPointer<AVFrame> frame{av_frame_alloc()};
    SampleConverter converter;
    SwsContext* scaler = nullptr;
    double frameDuration = 1.0 / 30;
    double lastFrameTime = -1;
    double origin = -1;

    ~Reader() { sws_freeContext(scaler); }

    std::string Open(std::shared_ptr<const std::string> bytes, VideoInfo& info) {
        std::string error;
        file = MediaFile::Open(std::move(bytes), error);
        if (!file) return error;
        videoStream = file->FindStream(AVMEDIA_TYPE_VIDEO);
        if (videoStream < 0) return "no picture in it";
        video.reset(file->OpenDecoder(videoStream, error));
        if (!video) return error;
        if (video->width <= 0 || video->height <= 0) return "a picture of no size";
        info.size = Vec2i(video->width, video->height);
        info.length = file->DeclaredLength(videoStream);
        const AVRational rate = file->Format()->streams[videoStream]->avg_frame_rate;
        if (rate.num > 0 && rate.den > 0) frameDuration = 1 / av_q2d(rate);

        soundStream = file->FindStream(AVMEDIA_TYPE_AUDIO);
        std::string soundError;
        if (soundStream >= 0) sound.reset(file->OpenDecoder(soundStream, soundError));
        if (sound && converter.Prepare(*sound)) {
            info.soundFrequency = converter.Frequency();
            info.soundChannels = converter.Channels();
        } else {
            sound.reset();
            soundStream = -1;
        }
        return {};
    }

    bool Convert(const AVFrame& picture, VideoFrame& out) {
        scaler =
            sws_getCachedContext(scaler, picture.width, picture.height, static_cast<AVPixelFormat>(picture.format),
                                 video->width, video->height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
        if (!scaler) return false;
        out.rgba.resize(static_cast<size_t>(video->width) * video->height * 4);
        uint8_t* planes[4] = {out.rgba.data()};
        int strides[4] = {video->width * 4};
        sws_scale(scaler, picture.data, picture.linesize, 0, picture.height, planes, strides);
        return true;
    }
};

VideoDecoder::VideoDecoder(ContentFile file) : file_(std::move(file)), thread_([this] { Run(); }) {}

VideoDecoder::~VideoDecoder() {
    {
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

bool VideoDecoder::Ready(double time) const {
    return finished_ || decodedUpTo_ > time + kVideoStampSlack || frames_.size() >= kFramesAhead;
}

void VideoDecoder::WaitFor(double time, double mostSeconds) const {
    std::unique_lock lock(mutex_);
    changed_.wait_for(lock, std::chrono::duration<double>(mostSeconds), [&] { return Ready(time); });
}

void VideoDecoder::Run() {
    Reader reader;
    VideoInfo info;
    std::string error;
    std::optional<std::string> bytes = file_.Read();
    error = bytes ? reader.Open(std::make_shared<const std::string>(std::move(*bytes)), info) : "unreadable";

    // Hands a decoded frame over, waiting while enough are ahead; false once the player has gone.
    const auto deliver = [&](VideoFrame frame) {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return stopping_ || frames_.size() < kFramesAhead; });
        if (stopping_) return false;
        if (!info_) info_ = info;
        decodedUpTo_ = frame.time;
        frames_.push_back(std::move(frame));
        changed_.notify_all();
        return true;
    };
    const auto receiveVideo = [&]() -> int {
        for (;;) {
            const int received = avcodec_receive_frame(reader.video.get(), reader.frame.get());
            if (received < 0) return received;
            VideoFrame frame;
            const AVRational base = reader.file->Format()->streams[reader.videoStream]->time_base;
            const double stamp = Seconds(reader.frame->best_effort_timestamp, base);
            // Containers may start a little after 0 to make room for the sound's lead-in; the first picture is 0.
            if (reader.origin < 0 && stamp >= 0) reader.origin = stamp;
            frame.time = stamp >= 0 ? stamp - reader.origin : reader.lastFrameTime + reader.frameDuration;
            reader.lastFrameTime = frame.time;
            const bool converted = reader.Convert(*reader.frame, frame);
            av_frame_unref(reader.frame.get());
            if (!converted) return AVERROR(EINVAL);
            if (!deliver(std::move(frame))) return AVERROR_EXIT;
        }
    };
    const auto receiveSound = [&]() {
        std::basic_string<int16_t> samples;
        while (avcodec_receive_frame(reader.sound.get(), reader.frame.get()) == 0) {
            reader.converter.Convert(*reader.frame, samples);
            av_frame_unref(reader.frame.get());
        }
        const std::scoped_lock lock(mutex_);
        sound_ += samples;
    };

    while (error.empty()) {
        const int read = av_read_frame(reader.file->Format(), reader.packet.get());
        if (read == AVERROR_EOF) break;
        if (read < 0) {
            error = "damaged (" + MediaError(read) + ")";
            break;
        }
        const int stream = reader.packet->stream_index;
        if (stream == reader.videoStream) {
            const int sent = avcodec_send_packet(reader.video.get(), reader.packet.get());
            av_packet_unref(reader.packet.get());
            if (sent < 0) error = "damaged (" + MediaError(sent) + ")";
            const int received = error.empty() ? receiveVideo() : 0;
            if (received == AVERROR_EXIT) return;
            if (received != AVERROR(EAGAIN) && received < 0) error = "damaged (" + MediaError(received) + ")";
        } else if (stream == reader.soundStream) {
            // Damaged sound in a good picture loses only that piece of sound.
            if (avcodec_send_packet(reader.sound.get(), reader.packet.get()) == 0) receiveSound();
            av_packet_unref(reader.packet.get());
        } else {
            av_packet_unref(reader.packet.get());
        }
    }
    if (error.empty()) {
        avcodec_send_packet(reader.video.get(), nullptr);
        const int received = receiveVideo();
        if (received == AVERROR_EXIT) return;
        if (reader.sound && avcodec_send_packet(reader.sound.get(), nullptr) == 0) receiveSound();
    }
    const double end = reader.lastFrameTime + reader.frameDuration;
    if (error.empty() && reader.lastFrameTime < 0) error = "without a single picture";
    if (error.empty() && info.length > end + kTruncationSlack)
        error = fmt::format("cut short ({:.2f} of {:.2f} s)", end, info.length);

    const std::scoped_lock lock(mutex_);
    if (!info_ && error.empty()) info_ = info;
    error_ = error;
    endTime_ = std::max(0.0, end);
    finished_ = true;
    changed_.notify_all();
}

} // namespace Engine
