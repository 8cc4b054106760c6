#include "Engine/Media/SoundDecoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <fmt/format.h>

#include <cmath>

namespace Engine {
namespace {

/// A sound that decodes to less than its header promises, by more than this, was cut short.
constexpr double kTruncationSlack = 0.05;

uint32_t LittleEndian(std::string_view bytes, size_t at) {
    uint32_t value = 0;
    for (size_t i = 0; i < 4; ++i) value |= static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + i])) << (8 * i);
    return value;
}

// The decoder reads a file cut short as if it were whole, so the two containers of the content are checked here.

/// A WAV file whose data chunk claims more bytes than follow.
bool WaveCutShort(std::string_view bytes) {
    for (size_t at = 12; at + 8 <= bytes.size();) {
        const uint32_t size = LittleEndian(bytes, at + 4);
        if (bytes.substr(at, 4) == "data") return size != 0xffffffff && at + 8 + size > bytes.size();
        at += 8 + size + (size & 1);
    }
    return true;
}

/// An Ogg file whose last page is incomplete or does not end the stream.
bool OggCutShort(std::string_view bytes) {
    const size_t last = bytes.rfind("OggS");
    if (last == std::string_view::npos || last + 27 > bytes.size()) return true;
    const auto segments = static_cast<uint8_t>(bytes[last + 26]);
    if (last + 27 + segments > bytes.size()) return true;
    size_t size = 27 + segments;
    for (size_t i = 0; i < segments; ++i) size += static_cast<uint8_t>(bytes[last + 27 + i]);
    const bool endsStream = (static_cast<uint8_t>(bytes[last + 5]) & 0x04) != 0;
    return last + size > bytes.size() || !endsStream;
}

bool CutShort(std::string_view bytes) {
    if (bytes.size() >= 12 && bytes.substr(0, 4) == "RIFF" && bytes.substr(8, 4) == "WAVE") return WaveCutShort(bytes);
    if (bytes.substr(0, 4) == "OggS") return OggCutShort(bytes);
    return false;
}

} // namespace

std::unique_ptr<SoundDecoder> SoundDecoder::Open(std::shared_ptr<const std::string> bytes, std::string& error) {
    if (CutShort(*bytes)) {
        error = "cut short";
        return nullptr;
    }
    std::unique_ptr<SoundDecoder> sound(new SoundDecoder());
    sound->file_ = MediaFile::Open(std::move(bytes), error);
    if (!sound->file_) return nullptr;
    sound->stream_ = sound->file_->FindStream(AVMEDIA_TYPE_AUDIO);
    if (sound->stream_ < 0) {
        error = "no sound in it";
        return nullptr;
    }
    sound->decoder_.reset(sound->file_->OpenDecoder(sound->stream_, error));
    if (!sound->decoder_) return nullptr;
    if (!sound->converter_.Prepare(*sound->decoder_)) {
        error = "its samples cannot be converted";
        return nullptr;
    }
    sound->declaredLength_ = sound->file_->DeclaredLength(sound->stream_);
    sound->packet_.reset(av_packet_alloc());
    sound->frame_.reset(av_frame_alloc());
    return sound;
}

bool SoundDecoder::Fail(std::string error) {
    error_ = std::move(error);
    ended_ = true;
    return false;
}

bool SoundDecoder::Read(std::basic_string<int16_t>& out, size_t frames) {
    const size_t wanted = frames * Channels();
    while (pending_.size() < wanted && !ended_ && DecodeMore()) {
    }
    const size_t taken = std::min(wanted, pending_.size());
    out.append(pending_, 0, taken);
    pending_.erase(0, taken);
    return taken > 0 || !ended_;
}

// Decodes one more frame into pending_; false at the end or on damage.
bool SoundDecoder::DecodeMore() {
    for (;;) {
        const int received = avcodec_receive_frame(decoder_.get(), frame_.get());
        if (received == 0) {
            int skip = 0;
            if (seekTarget_ >= 0 && frame_->best_effort_timestamp != AV_NOPTS_VALUE) {
                const double start = static_cast<double>(frame_->best_effort_timestamp) *
                                     av_q2d(file_->Format()->streams[stream_]->time_base);
                skip = static_cast<int>(std::lround(std::max(0.0, seekTarget_ - start) * Frequency()));
            }
            seekTarget_ = -1;
            const bool converted = converter_.Convert(*frame_, pending_, skip);
            av_frame_unref(frame_.get());
            return converted || Fail("its samples cannot be converted");
        }
        if (received == AVERROR_EOF) {
            ended_ = true;
            return false;
        }
        if (received != AVERROR(EAGAIN)) return Fail("damaged (" + MediaError(received) + ")");
        if (flushing_) return Fail("its decoder stopped early");

        const int read = av_read_frame(file_->Format(), packet_.get());
        if (read == AVERROR_EOF) {
            flushing_ = true;
            avcodec_send_packet(decoder_.get(), nullptr);
            continue;
        }
        if (read < 0) return Fail("damaged (" + MediaError(read) + ")");
        if (packet_->stream_index == stream_) {
            const int sent = avcodec_send_packet(decoder_.get(), packet_.get());
            av_packet_unref(packet_.get());
            if (sent < 0 && sent != AVERROR(EAGAIN)) return Fail("damaged (" + MediaError(sent) + ")");
        } else {
            av_packet_unref(packet_.get());
        }
    }
}

bool SoundDecoder::Seek(double seconds) {
    if (!error_.empty()) return false;
    const AVStream& stream = *file_->Format()->streams[stream_];
    const auto timestamp = static_cast<int64_t>(std::max(0.0, seconds) / av_q2d(stream.time_base));
    if (av_seek_frame(file_->Format(), stream_, timestamp, AVSEEK_FLAG_BACKWARD) < 0) return false;
    avcodec_flush_buffers(decoder_.get());
    pending_.clear();
    seekTarget_ = seconds;
    flushing_ = false;
    ended_ = false;
    return true;
}

std::shared_ptr<DecodedSound> SoundDecoder::DecodeAll(std::shared_ptr<const std::string> bytes, std::string& error) {
    std::unique_ptr<SoundDecoder> decoder = Open(std::move(bytes), error);
    if (!decoder) return nullptr;
    auto sound = std::make_shared<DecodedSound>();
    sound->frequency = decoder->Frequency();
    sound->channels = decoder->Channels();
    while (decoder->Read(sound->samples, 16384)) {
    }
    if (!decoder->Error().empty()) {
        error = decoder->Error();
        return nullptr;
    }
    if (sound->samples.empty()) {
        error = "it holds no samples";
        return nullptr;
    }
    if (decoder->DeclaredLength() > sound->Length() + kTruncationSlack) {
        error = fmt::format("cut short ({:.2f} of {:.2f} s)", sound->Length(), decoder->DeclaredLength());
        return nullptr;
    }
    return sound;
}

} // namespace Engine
