/*
 * Lets FFmpeg read a media file held in memory and turns decoded audio into 16-bit samples. Open
 * gives the library an I/O context whose callbacks, ReadBytes and SeekBytes, move position_ over
 * the shared bytes. FindStream yields the stream index that OpenDecoder and DeclaredLength take.
 * SampleConverter works on the frames of such a decoder, and Convert needs a successful Prepare
 * first.
 */
#include "Engine/Media/Ffmpeg/MediaFile.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
}

#include <algorithm>
#include <cstring>

namespace Engine {
namespace {

constexpr int kIoBufferSize = 64 * 1024;

} // namespace

std::string MediaError(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

std::unique_ptr<MediaFile> MediaFile::Open(std::shared_ptr<const std::string> bytes, std::string& error) {
    // The library's own lines would go to the terminal; failures are reported through the log instead.
    av_log_set_level(AV_LOG_QUIET);
    // From here on an early return destroys the file, and its destructor releases what has been
    // set up so far.
    std::unique_ptr<MediaFile> file(new MediaFile());
    file->bytes_ = std::move(bytes);
    auto* buffer = static_cast<uint8_t*>(av_malloc(kIoBufferSize));
    // The 0 makes the context read-only. The callbacks get the object's address, so it has to stay
    // where it is on the heap.
    file->io_ = avio_alloc_context(buffer, kIoBufferSize, 0, file.get(), &ReadBytes, nullptr, &SeekBytes);
    file->format_ = avformat_alloc_context();
    file->format_->pb = file->io_;
    file->format_->flags |= AVFMT_FLAG_CUSTOM_IO;
    // On failure the library frees the format context and nulls format_, so the destructor's close
    // then does nothing.
    if (const int code = avformat_open_input(&file->format_, nullptr, nullptr, nullptr); code < 0) {
        error = "not a media file (" + MediaError(code) + ")";
        return nullptr;
    }
    if (const int code = avformat_find_stream_info(file->format_, nullptr); code < 0) {
        error = "unreadable streams (" + MediaError(code) + ")";
        return nullptr;
    }
    return file;
}

MediaFile::~MediaFile() {
    avformat_close_input(&format_);
    // Closing the input leaves a custom I/O context alone, so it is freed here, after its last
    // user. The buffer is taken from the context because the library may have replaced the one it
    // was given.
    if (io_) av_freep(&io_->buffer);
    avio_context_free(&io_);
}

int MediaFile::ReadBytes(void* opaque, uint8_t* buffer, int size) {
    auto& file = *static_cast<MediaFile*>(opaque);
    const int64_t left = static_cast<int64_t>(file.bytes_->size()) - file.position_;
    // The end has its own code, not a count of 0. With 100000 bytes and requests of 65536, the
    // calls return 65536, 34464 and then AVERROR_EOF.
    if (left <= 0) return AVERROR_EOF;
    const int count = static_cast<int>(std::min<int64_t>(size, left));
    std::memcpy(buffer, file.bytes_->data() + file.position_, count);
    file.position_ += count;
    return count;
}

int64_t MediaFile::SeekBytes(void* opaque, int64_t offset, int whence) {
    auto& file = *static_cast<MediaFile*>(opaque);
    const auto size = static_cast<int64_t>(file.bytes_->size());
    // AVSEEK_FORCE is a flag that can be combined with the origin, so it is masked out.
    // AVSEEK_SIZE only asks for the length and leaves the position alone.
    switch (whence & ~AVSEEK_FORCE) {
    case AVSEEK_SIZE: return size;
    case SEEK_SET: break;
    case SEEK_CUR: offset += file.position_; break;
    case SEEK_END: offset += size; break;
    default: return -1;
    }
    // The end itself is a valid target; the next read there reports the end of the file.
    if (offset < 0 || offset > size) return -1;
    file.position_ = offset;
    return offset;
}

int MediaFile::FindStream(int mediaType) const {
    const int stream = av_find_best_stream(format_, static_cast<AVMediaType>(mediaType), -1, -1, nullptr, 0);
    return stream < 0 ? -1 : stream;
}

// The index must be a real one, not FindStream's -1. The caller owns the returned context.
AVCodecContext* MediaFile::OpenDecoder(int stream, std::string& error) const {
    const AVCodecParameters* parameters = format_->streams[stream]->codecpar;
    const AVCodec* codec = avcodec_find_decoder(parameters->codec_id);
    if (!codec) {
        error = "no decoder for its format";
        return nullptr;
    }
    MediaPointer<AVCodecContext> decoder(avcodec_alloc_context3(codec));
    if (avcodec_parameters_to_context(decoder.get(), parameters) < 0 ||
        avcodec_open2(decoder.get(), codec, nullptr) < 0) {
        error = "its decoder does not open";
        return nullptr;
    }
    decoder->pkt_timebase = format_->streams[stream]->time_base;
    return decoder.release();
}

double MediaFile::DeclaredLength(int stream) const {
    const AVStream& info = *format_->streams[stream];
    // A stream counts in its own time base: 441000 units of 1/44100 are 10 s. The container's
    // duration, the fallback, counts in AV_TIME_BASE units, microseconds.
    if (info.duration != AV_NOPTS_VALUE && info.duration > 0)
        return static_cast<double>(info.duration) * av_q2d(info.time_base);
    if (format_->duration != AV_NOPTS_VALUE && format_->duration > 0)
        return static_cast<double>(format_->duration) / AV_TIME_BASE;
    return 0;
}

SampleConverter::~SampleConverter() { swr_free(&resampler_); }

bool SampleConverter::Prepare(const AVCodecContext& decoder) {
    swr_free(&resampler_);
    // Mono stays mono and more than two channels are mixed down, so 6 become 2.
    channels_ = std::clamp(decoder.ch_layout.nb_channels, 1, 2);
    frequency_ = decoder.sample_rate;
    if (decoder.ch_layout.nb_channels < 1 || frequency_ <= 0) return false;
    AVChannelLayout output;
    av_channel_layout_default(&output, channels_);
    const int code = swr_alloc_set_opts2(&resampler_, &output, AV_SAMPLE_FMT_S16, frequency_,
                                         const_cast<AVChannelLayout*>(&decoder.ch_layout), decoder.sample_fmt,
                                         frequency_, 0, nullptr);
    return code >= 0 && swr_init(resampler_) >= 0;
}

bool SampleConverter::Convert(const AVFrame& frame, std::basic_string<int16_t>& out, int skipFrames) {
    const size_t start = out.size();
    // Makes room for 32 frames more than went in; the unused tail is cut off below.
    out.resize(start + static_cast<size_t>(frame.nb_samples + 32) * channels_);
    auto* target = reinterpret_cast<uint8_t*>(out.data() + start);
    const int converted = swr_convert(resampler_, &target, frame.nb_samples + 32,
                                      const_cast<const uint8_t**>(frame.extended_data), frame.nb_samples);
    if (converted < 0) {
        out.resize(start);
        return false;
    }
    // Of 1024 stereo frames with 100 to skip, 924 are kept and 200 values erased at start. A skip
    // beyond the frame keeps nothing, and the rest of it is not carried over.
    const int kept = std::max(0, converted - skipFrames);
    const size_t skipped = static_cast<size_t>(converted - kept) * channels_;
    out.erase(start, skipped);
    out.resize(start + static_cast<size_t>(kept) * channels_);
    return true;
}

void MediaDeleter::operator()(AVCodecContext* context) const { avcodec_free_context(&context); }
void MediaDeleter::operator()(AVFrame* frame) const { av_frame_free(&frame); }
void MediaDeleter::operator()(AVPacket* packet) const { av_packet_free(&packet); }

} // namespace Engine
