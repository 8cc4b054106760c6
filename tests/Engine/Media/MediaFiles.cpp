/*
 * Encodes small films and sounds with FFmpeg for tests to play. Write paints one flat colour per
 * picture, which ColorOf can give again for comparison, and can lay a steady tone beside it;
 * WriteSound writes the tone alone. Both keep the order the library needs: open the encoders,
 * write the header, send frames, flush each encoder with a null frame, write the trailer. They
 * return an empty string on success and otherwise a short reason.
 */
#include "MediaFiles.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <cmath>
#include <numbers>

namespace MediaFiles {
namespace {

constexpr int kSoundRate = 48000;

// Owns the codec context and frees it, also when opening failed halfway. The stream belongs to the
// output and goes with it in End.
struct Encoder {
    AVCodecContext* context = nullptr;
    AVStream* stream = nullptr;
    ~Encoder() { avcodec_free_context(&context); }
};

/// Sends a frame (or null to flush) and writes what comes out.
bool Encode(AVFormatContext* output, Encoder& encoder, AVFrame* frame) {
    if (avcodec_send_frame(encoder.context, frame) < 0) return false;
    AVPacket* packet = av_packet_alloc();
    // One frame may yield no packet or several, as encoders hold frames back, so this takes
    // whatever is ready.
    while (avcodec_receive_packet(encoder.context, packet) == 0) {
        // Writing the header may change the stream's time base, so times counted in the encoder's
        // units have to be converted.
        av_packet_rescale_ts(packet, encoder.context->time_base, encoder.stream->time_base);
        packet->stream_index = encoder.stream->index;
        // The call takes over the packet's data and leaves it blank, which is why the loop can use
        // it again without an unref.
        av_interleaved_write_frame(output, packet);
    }
    av_packet_free(&packet);
    return true;
}

bool OpenEncoder(AVFormatContext* output, Encoder& encoder, const char* name, auto configure) {
    const AVCodec* codec = avcodec_find_encoder_by_name(name);
    if (!codec) return false;
    encoder.context = avcodec_alloc_context3(codec);
    // Sizes, formats and rates must be set before avcodec_open2, so the caller's settings are
    // applied here.
    configure(*encoder.context, *codec);
    // Some containers keep the codec's setup data in the file header instead of in the packets;
    // the encoder has to know this before it is opened.
    if (output->oformat->flags & AVFMT_GLOBALHEADER) encoder.context->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    if (avcodec_open2(encoder.context, codec, nullptr) < 0) return false;
    encoder.stream = avformat_new_stream(output, nullptr);
    encoder.stream->time_base = encoder.context->time_base;
    // Copied after opening, since only then does the context hold the setup data the container
    // needs.
    return avcodec_parameters_from_context(encoder.stream->codecpar, encoder.context) >= 0;
}

// Fills a YUV 4:2:0 picture with one colour, converted to limited-range BT.601. The first colour,
// (40, 220, 128), becomes Y 150, U 114, V 56. With whiteTop the upper quarter is white instead,
// which is 235, 128, 128 in this range.
void Paint(AVFrame& frame, std::array<int, 3> rgb, bool whiteTop) {
    const auto [r, g, b] = rgb;
    const auto y = static_cast<uint8_t>(std::lround(16 + (65.481 * r + 128.553 * g + 24.966 * b) / 255));
    const auto u = static_cast<uint8_t>(std::lround(128 + (-37.797 * r - 74.203 * g + 112.0 * b) / 255));
    const auto v = static_cast<uint8_t>(std::lround(128 + (112.0 * r - 93.786 * g - 18.214 * b) / 255));
    const int top = whiteTop ? frame.height / 4 : 0;
    for (int row = 0; row < frame.height; ++row)
        std::fill_n(frame.data[0] + row * frame.linesize[0], frame.width, row < top ? uint8_t{235} : y);
    // The two colour planes have half the width and height, so the white band is halved as well.
    for (int row = 0; row < frame.height / 2; ++row) {
        std::fill_n(frame.data[1] + row * frame.linesize[1], frame.width / 2, row < top / 2 ? uint8_t{128} : u);
        std::fill_n(frame.data[2] + row * frame.linesize[2], frame.width / 2, row < top / 2 ? uint8_t{128} : v);
    }
}

// Fills the frame with a 440 Hz sine at half of full scale. The phase comes from the sample's
// place in the whole sound, so the tone runs on from frame to frame without a click.
void Tone(AVFrame& frame, int64_t start) {
    for (int i = 0; i < frame.nb_samples; ++i) {
        const double value = 0.5 * std::sin(2 * std::numbers::pi * 440 * static_cast<double>(start + i) / kSoundRate);
        // Planar float has one plane per channel. Other formats are written as 16-bit samples into
        // the first plane, with peaks near 16384.
        if (frame.format == AV_SAMPLE_FMT_FLTP) {
            for (int channel = 0; channel < frame.ch_layout.nb_channels; ++channel)
                reinterpret_cast<float*>(frame.data[channel])[i] = static_cast<float>(value);
        } else {
            reinterpret_cast<int16_t*>(frame.data[0])[i] = static_cast<int16_t>(std::lround(value * 32767));
        }
    }
}

bool OpenSound(AVFormatContext* output, Encoder& sound, const char* codec) {
    return OpenEncoder(output, sound, codec, [&](AVCodecContext& context, const AVCodec& found) {
        context.sample_rate = kSoundRate;
        // An encoder takes only the formats it lists, so its first one is used, and 16-bit when it
        // lists none.
        context.sample_fmt = found.sample_fmts ? found.sample_fmts[0] : AV_SAMPLE_FMT_S16;
        av_channel_layout_default(&context.ch_layout, 1);
        // One tick per sample, so a frame's pts is simply the number of its first sample.
        context.time_base = {1, kSoundRate};
        context.bit_rate = 64000;
    });
}

/// Encodes the tone up to sample `until`, from `written` on.
void WriteTone(AVFormatContext* output, Encoder& sound, AVFrame* samples, int64_t& written, int64_t until) {
    // Only whole frames are written, so the count may pass the goal: with 1024 samples to a frame
    // and a goal of 4800 it stops at 5120, and the next call goes on from there.
    while (written < until) {
        // Gives up the last buffer, which the encoder may still be using, and clears the fields,
        // so they are all set again below.
        av_frame_unref(samples);
        samples->format = sound.context->sample_fmt;
        samples->sample_rate = kSoundRate;
        av_channel_layout_copy(&samples->ch_layout, &sound.context->ch_layout);
        // A frame size of 0 means that the encoder accepts any number of samples.
        samples->nb_samples = sound.context->frame_size > 0 ? sound.context->frame_size : 1024;
        av_frame_get_buffer(samples, 0);
        Tone(*samples, written);
        samples->pts = written;
        written += samples->nb_samples;
        Encode(output, sound, samples);
    }
}

bool Begin(AVFormatContext* output, const std::filesystem::path& file) {
    return avio_open(&output->pb, file.c_str(), AVIO_FLAG_WRITE) >= 0 && avformat_write_header(output, nullptr) >= 0;
}

void End(AVFormatContext* output) {
    // The file is open only if writing got that far; the output itself is freed in either case.
    if (output->pb) avio_closep(&output->pb);
    avformat_free_context(output);
}

} // namespace

// Neighbouring pictures differ clearly: 0 gives (40, 220, 128) and 1 gives (90, 190, 128). Red
// repeats after 4 pictures and green after 6, so a colour comes back after 12.
std::array<int, 3> ColorOf(int index) { return {40 + (index * 50) % 200, 220 - (index * 30) % 180, 128}; }

std::string Write(const std::filesystem::path& file, const Video& clip) {
    create_directories(file.parent_path());
    AVFormatContext* output = nullptr;
    if (avformat_alloc_output_context2(&output, nullptr, clip.container, file.c_str()) < 0) return "no such container";
    Encoder video;
    Encoder sound;
    const bool opened =
        OpenEncoder(output, video, clip.videoCodec,
                    [&](AVCodecContext& context, const AVCodec&) {
                        context.width = clip.size.x;
                        context.height = clip.size.y;
                        context.pix_fmt = AV_PIX_FMT_YUV420P;
                        // One tick per picture, so the index serves as the pts.
                        context.time_base = {1, clip.rate};
                        context.framerate = {clip.rate, 1};
                        context.gop_size = 10;
                        context.bit_rate = 2'000'000;
                        // A low quantizer range keeps the decoded colours close to the painted
                        // ones.
                        context.qmin = 2;
                        context.qmax = 8;
                    }) &&
        (!clip.sound || OpenEncoder(output, sound, clip.soundCodec, [&](AVCodecContext& context, const AVCodec& codec) {
            context.sample_rate = kSoundRate;
            context.sample_fmt = codec.sample_fmts ? codec.sample_fmts[0] : AV_SAMPLE_FMT_S16;
            av_channel_layout_default(&context.ch_layout, 1);
            context.time_base = {1, kSoundRate};
            context.bit_rate = 64000;
        }));
    std::string error;
    if (!opened) error = "no encoder";
    if (error.empty() &&
        (avio_open(&output->pb, file.c_str(), AVIO_FLAG_WRITE) < 0 || avformat_write_header(output, nullptr) < 0))
        error = "cannot write";

    AVFrame* picture = av_frame_alloc();
    AVFrame* samples = av_frame_alloc();
    if (error.empty()) {
        picture->format = AV_PIX_FMT_YUV420P;
        picture->width = clip.size.x;
        picture->height = clip.size.y;
        av_frame_get_buffer(picture, 0);
        int64_t soundWritten = 0;
        for (int index = 0; index < clip.frames; ++index) {
            // The encoder may still hold the last picture's buffer; painting over it would change
            // a picture not yet encoded.
            av_frame_make_writable(picture);
            Paint(*picture, ColorOf(index), clip.whiteTop);
            picture->pts = index;
            Encode(output, video, picture);
            // Sound is written up to the end of the current picture, which keeps the two streams
            // side by side in the file. At 30 pictures a second the first goal is 48000 / 30 =
            // 1600 samples. Multiplying before dividing keeps rounding from adding up.
            if (clip.sound)
                WriteTone(output, sound, samples, soundWritten,
                          static_cast<int64_t>(index + 1) * kSoundRate / clip.rate);
        }
        // The null frames bring out what the encoders still hold, which must be in the file before
        // the trailer.
        Encode(output, video, nullptr);
        if (clip.sound) Encode(output, sound, nullptr);
        av_write_trailer(output);
    }
    av_frame_free(&picture);
    av_frame_free(&samples);
    End(output);
    return error;
}

std::string WriteSound(const std::filesystem::path& file, double seconds, const char* container, const char* codec) {
    create_directories(file.parent_path());
    AVFormatContext* output = nullptr;
    if (avformat_alloc_output_context2(&output, nullptr, container, file.c_str()) < 0) return "no such container";
    Encoder sound;
    const bool opened = OpenSound(output, sound, codec);
    const bool begun = opened && Begin(output, file);
    if (begun) {
        AVFrame* samples = av_frame_alloc();
        int64_t written = 0;
        // The length is rounded up to a whole frame: one second in frames of 1024 samples takes 47
        // of them, or 48128 samples.
        WriteTone(output, sound, samples, written, static_cast<int64_t>(seconds * kSoundRate));
        Encode(output, sound, nullptr);
        av_write_trailer(output);
        av_frame_free(&samples);
    }
    End(output);
    if (!opened) return "no encoder";
    return begun ? "" : "cannot write";
}

} // namespace MediaFiles
