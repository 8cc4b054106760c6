/*
 * Decodes a whole video in one call, handing pictures and sound to a sink as they come.
 * Reader.Open finds the streams and fills in the VideoInfo; ReadAll then reads packets in file
 * order, gives each to its decoder and passes on what comes out. The sink can stop the work from
 * its Picture call. Trouble with the picture ends the decoding with an error, while trouble with
 * the sound only costs sound.
 */
#include "Engine/Media/Ffmpeg/FfmpegVideo.h"

#include "Engine/Media/Ffmpeg/MediaFile.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

namespace Engine::FfmpegVideo {
namespace {

double Seconds(int64_t timestamp, AVRational base) {
    // Streams count time in units of their base: 90000 at 1/90000 is one second. An unknown time
    // becomes -1.
    return timestamp == AV_NOPTS_VALUE ? -1 : static_cast<double>(timestamp) * av_q2d(base);
}

/// The decoding's own state.
struct Reader {
    std::unique_ptr<MediaFile> file;
    int videoStream = -1;
    int soundStream = -1;
    MediaPointer<AVCodecContext> video;
    // Null when the file has no sound that can be used.
    MediaPointer<AVCodecContext> sound;
    MediaPointer<AVPacket> packet{av_packet_alloc()};
    MediaPointer<AVFrame> frame{av_frame_alloc()};
    SampleConverter converter;
    SwsContext* scaler = nullptr;
    // Stays at a thirtieth of a second when the stream states no average rate.
    double frameDuration = 1.0 / 30;
    double lastFrameTime = -1;
    // The time stamp of the first picture that has one; below 0 until then.
    double origin = -1;
    int pictures = 0;

    Reader() = default;
    // Not copyable, since the destructor frees the scaler and a copy would free it twice.
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;
    ~Reader() { sws_freeContext(scaler); }

    // Returns what is wrong, or an empty string when ReadAll may go ahead.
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
        // A rate of 30000/1001 gives about 0.0334 seconds.
        if (rate.num > 0 && rate.den > 0) frameDuration = 1 / av_q2d(rate);

        soundStream = file->FindStream(AVMEDIA_TYPE_AUDIO);
        std::string soundError;
        if (soundStream >= 0) sound.reset(file->OpenDecoder(soundStream, soundError));
        if (sound && converter.Prepare(*sound)) {
            info.soundFrequency = converter.Frequency();
            info.soundChannels = converter.Channels();
        } else {
            // Sound that cannot be opened or converted is given up without an error. With the
            // stream at -1, ReadAll passes over its packets.
            sound.reset();
            soundStream = -1;
        }
        return {};
    }

    bool Convert(const AVFrame& picture, VideoFrame& out) {
        // The context is reused as long as sizes and format stay the same, and replaced when a
        // picture differs from the one before. It must be assigned back, as the old one may have
        // been freed.
        scaler =
            sws_getCachedContext(scaler, picture.width, picture.height, static_cast<AVPixelFormat>(picture.format),
                                 video->width, video->height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
        if (!scaler) return false;
        // Four bytes for each pixel: 1920x1080 takes 8294400.
        out.rgba.resize(static_cast<size_t>(video->width) * video->height * 4);
        uint8_t* planes[4] = {out.rgba.data()};
        int strides[4] = {video->width * 4};
        sws_scale(scaler, picture.data, picture.linesize, 0, picture.height, planes, strides);
        return true;
    }

    /// Hands every picture the decoder has ready to the sink.
    int ReceiveVideo(VideoSink& sink) {
        for (;;) {
            const int received = avcodec_receive_frame(video.get(), frame.get());
            // The usual way out: EAGAIN when the decoder needs another packet, or the end of file
            // once it has been drained.
            if (received < 0) return received;
            VideoFrame picture;
            const double stamp = Seconds(frame->best_effort_timestamp, file->Format()->streams[videoStream]->time_base);
            // Containers may start a little after 0 to make room for the sound's lead-in; the first picture is 0.
            if (origin < 0 && stamp >= 0) origin = stamp;
            // With a first stamp of 0.08, a picture stamped 0.12 is at 0.04. One without a stamp
            // follows its predecessor by one frame's duration.
            picture.time = stamp >= 0 ? stamp - origin : lastFrameTime + frameDuration;
            lastFrameTime = picture.time;
            ++pictures;
            const bool converted = Convert(*frame, picture);
            av_frame_unref(frame.get());
            if (!converted) return AVERROR(EINVAL);
            // AVERROR_EXIT stands for the sink's wish to stop, which ReadAll tells apart from
            // damage.
            if (!sink.Picture(std::move(picture))) return AVERROR_EXIT;
        }
    }

    void ReceiveSound(VideoSink& sink) {
        std::basic_string<int16_t> samples;
        while (avcodec_receive_frame(sound.get(), frame.get()) == 0) {
            converter.Convert(*frame, samples);
            av_frame_unref(frame.get());
        }
        // Called once for each packet taken, with no samples if the decoder gave out nothing yet.
        sink.Sound(std::move(samples));
    }

    /// Reads the file to its end; the error, empty unless it is damaged.
    std::string ReadAll(VideoSink& sink, bool& stopped) {
        for (;;) {
            const int read = av_read_frame(file->Format(), packet.get());
            if (read == AVERROR_EOF) break;
            if (read < 0) return "damaged (" + MediaError(read) + ")";
            const int stream = packet->stream_index;
            if (stream == videoStream) {
                const int sent = avcodec_send_packet(video.get(), packet.get());
                av_packet_unref(packet.get());
                if (sent < 0) return "damaged (" + MediaError(sent) + ")";
                const int received = ReceiveVideo(sink);
                // Checked before the errors below, because the code for stopping is negative too
                // and would pass for damage.
                stopped = received == AVERROR_EXIT;
                if (stopped) return {};
                if (received != AVERROR(EAGAIN) && received < 0) return "damaged (" + MediaError(received) + ")";
            } else if (stream == soundStream) {
                // Damaged sound in a good picture loses only that piece of sound.
                if (avcodec_send_packet(sound.get(), packet.get()) == 0) ReceiveSound(sink);
                av_packet_unref(packet.get());
            } else {
                av_packet_unref(packet.get());
            }
        }
        // Decoders may hold pictures back to put them in order; the null packet makes them give
        // out the last ones.
        avcodec_send_packet(video.get(), nullptr);
        stopped = ReceiveVideo(sink) == AVERROR_EXIT;
        // The sound is drained too, unless the sink has asked to stop.
        if (!stopped && sound && avcodec_send_packet(sound.get(), nullptr) == 0) ReceiveSound(sink);
        return {};
    }
};

} // namespace

VideoDecoding Decode(std::shared_ptr<const std::string> bytes, VideoInfo& info, VideoSink& sink) {
    Reader reader;
    VideoDecoding decoding;
    decoding.error = reader.Open(std::move(bytes), info);
    if (decoding.error.empty()) decoding.error = reader.ReadAll(sink, decoding.stopped);
    // Filled in after a failure as well, so it counts the pictures that came before the damage.
    decoding.pictures = reader.pictures;
    // The last picture is shown for its duration too: one at 4.96 seconds at 25 a second ends at
    // 5.
    decoding.endTime = reader.lastFrameTime + reader.frameDuration;
    return decoding;
}

} // namespace Engine::FfmpegVideo
