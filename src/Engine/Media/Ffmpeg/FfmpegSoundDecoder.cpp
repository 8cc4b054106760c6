/*
 * Decodes one sound stream to 16-bit samples on demand. Read takes from pending_, which DecodeMore
 * fills a frame at a time by feeding packets to FFmpeg's decoder until it gives something back.
 * Seek empties that store and starts the decoder afresh near the new place. A failure sets error_
 * and ends the sound for good, while a normal end can be undone by Seek.
 */
#include "Engine/Media/Ffmpeg/FfmpegSoundDecoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <cmath>

namespace Engine {

std::unique_ptr<SoundDecoder> FfmpegSoundDecoder::Open(std::shared_ptr<const std::string> bytes, std::string& error) {
    std::unique_ptr<FfmpegSoundDecoder> sound(new FfmpegSoundDecoder());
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

// Returns false so that callers can report and give up in one statement.
bool FfmpegSoundDecoder::Fail(std::string error) {
    error_ = std::move(error);
    ended_ = true;
    return false;
}

bool FfmpegSoundDecoder::Read(std::basic_string<int16_t>& out, size_t frames) {
    // Frames hold one sample for each channel: 1024 frames of stereo are 2048 samples.
    const size_t wanted = frames * Channels();
    while (pending_.size() < wanted && !ended_ && DecodeMore()) {
    }
    const size_t taken = std::min(wanted, pending_.size());
    out.append(pending_, 0, taken);
    pending_.erase(0, taken);
    // False only once nothing was left to take and the sound has ended. Fewer frames than asked
    // for still give true.
    return taken > 0 || !ended_;
}

// Decodes one more frame into pending_; false at the end or on damage.
bool FfmpegSoundDecoder::DecodeMore() {
    // Asks for a finished frame first and reads another packet only when the decoder wants input,
    // since one packet may give several frames or none.
    for (;;) {
        const int received = avcodec_receive_frame(decoder_.get(), frame_.get());
        if (received == 0) {
            int skip = 0;
            if (seekTarget_ >= 0 && frame_->best_effort_timestamp != AV_NOPTS_VALUE) {
                const double start = static_cast<double>(frame_->best_effort_timestamp) *
                                     av_q2d(file_->Format()->streams[stream_]->time_base);
                // If the frame starts at 2.00 seconds and the target is 2.01, then at 48000 Hz the
                // first 480 frames of samples are left out.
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
        // A decoder being drained should give frames or its end, never ask for more input.
        if (flushing_) return Fail("its decoder stopped early");

        const int read = av_read_frame(file_->Format(), packet_.get());
        if (read == AVERROR_EOF) {
            flushing_ = true;
            // A null packet starts draining: the decoder gives out the frames it still holds and
            // then reports its end.
            avcodec_send_packet(decoder_.get(), nullptr);
            continue;
        }
        if (read < 0) return Fail("damaged (" + MediaError(read) + ")");
        if (packet_->stream_index == stream_) {
            const int sent = avcodec_send_packet(decoder_.get(), packet_.get());
            av_packet_unref(packet_.get());
            if (sent < 0 && sent != AVERROR(EAGAIN)) return Fail("damaged (" + MediaError(sent) + ")");
        } else {
            // Packets of other streams, such as a cover picture, are released unread.
            av_packet_unref(packet_.get());
        }
    }
}

bool FfmpegSoundDecoder::Seek(double seconds) {
    if (!error_.empty()) return false;
    const AVStream& stream = *file_->Format()->streams[stream_];
    // From seconds to the stream's own units: 2.5 seconds with a time base of 1/1000 is 2500.
    const auto timestamp = static_cast<int64_t>(std::max(0.0, seconds) / av_q2d(stream.time_base));
    // Backward lands at or before the target, so the surplus can be cut off in DecodeMore. If the
    // seek fails, the pending samples stay as they were.
    if (av_seek_frame(file_->Format(), stream_, timestamp, AVSEEK_FLAG_BACKWARD) < 0) return false;
    // Drops frames from the old place and also takes the decoder out of draining, without which it
    // would accept no packets after an end.
    avcodec_flush_buffers(decoder_.get());
    pending_.clear();
    seekTarget_ = seconds;
    flushing_ = false;
    ended_ = false;
    return true;
}

} // namespace Engine
