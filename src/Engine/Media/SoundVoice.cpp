/*
 * Plays through one OpenAL source, either a whole sound in the device's shared buffer or a queue
 * of short buffers filled from a decoder or by Queue. StopAndClear and SetLooping tell the two
 * apart by sound_. A stream needs Update often enough that the second decoded ahead does not run
 * out: it frees the played buffers, then decodes more.
 */
#include "Engine/Media/SoundVoice.h"

#include "Engine/Media/OpenAl.h"
#include "Engine/Media/SoundDecoder.h"
#include "Engine/Media/SoundDevice.h"

#include <vector>

namespace Engine {
namespace {

/// How much of a stream is decoded ahead of what plays, in pieces of kPieceSeconds.
constexpr double kAheadSeconds = 1.0;
constexpr double kPieceSeconds = 0.25;

ALenum FormatOf(int channels) { return channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16; }

/// A voice exists only once the device is open, and with it the sound module.
const OpenAl& Al() { return *OpenAl::Get(); }

} // namespace

std::unique_ptr<SoundVoice> SoundVoice::Create() {
    if (!SoundDevice::Ready()) return nullptr;
    std::unique_ptr<SoundVoice> voice(new SoundVoice());
    Al().GenSources(1, &voice->source_);
    return voice;
}

SoundVoice::~SoundVoice() {
    StopAndClear();
    Al().DeleteSources(1, &source_);
}

void SoundVoice::SetSound(std::shared_ptr<const DecodedSound> sound) {
    // Must come before sound_ changes, because StopAndClear empties the queue only while sound_ is
    // null.
    StopAndClear();
    decoder_.reset();
    // Holding the sound also keeps its cached buffer alive, since the device deletes buffers of
    // expired sounds. A null sound gives buffer 0, which detaches the old one.
    sound_ = std::move(sound);
    Al().Sourcei(source_, AL_BUFFER, static_cast<ALint>(SoundDevice::BufferFor(sound_)));
    Al().Sourcei(source_, AL_LOOPING, looping_ ? AL_TRUE : AL_FALSE);
}

void SoundVoice::SetStream(std::unique_ptr<SoundDecoder> decoder) {
    StopAndClear();
    sound_.reset();
    decoder_ = std::move(decoder);
    SetFormat(decoder_->Frequency(), decoder_->Channels());
}

void SoundVoice::SetFormat(int frequency, int channels) {
    StopAndClear();
    Al().Sourcei(source_, AL_BUFFER, 0);
    // Looping the source would repeat the queued pieces and keep them from counting as processed;
    // Refill loops a stream by seeking instead.
    Al().Sourcei(source_, AL_LOOPING, AL_FALSE);
    frequency_ = frequency;
    channels_ = channels;
}

void SoundVoice::Queue(const int16_t* samples, size_t frames) {
    if (frames == 0 || frequency_ <= 0) return;
    ALuint buffer = 0;
    Al().GenBuffers(1, &buffer);
    Al().BufferData(buffer, FormatOf(channels_), samples, static_cast<ALsizei>(frames * channels_ * sizeof(int16_t)),
                    frequency_);
    Al().SourceQueueBuffers(source_, 1, &buffer);
    queuedFrames_ += frames;
    // A stream that ran dry stops by itself; new samples start it again.
    ALint state = AL_STOPPED;
    Al().GetSourcei(source_, AL_SOURCE_STATE, &state);
    if (playing_ && state != AL_PLAYING) Al().SourcePlay(source_);
}

// The offset counts from the start of the queue, so played frames are taken off. With two pieces
// of 12000 frames at 48000 Hz and an offset of 6000, 18000 frames or 0.375 s remain.
double SoundVoice::QueuedSeconds() const {
    if (frequency_ <= 0) return 0;
    ALint offset = 0;
    Al().GetSourcei(source_, AL_SAMPLE_OFFSET, &offset);
    return static_cast<double>(queuedFrames_ - std::min<size_t>(queuedFrames_, offset)) / frequency_;
}

void SoundVoice::SetGain(float gain) { Al().Sourcef(source_, AL_GAIN, gain); }
void SoundVoice::SetPitch(float pitch) { Al().Sourcef(source_, AL_PITCH, pitch); }

void SoundVoice::SetLooping(bool looping) {
    looping_ = looping;
    if (sound_) Al().Sourcei(source_, AL_LOOPING, looping ? AL_TRUE : AL_FALSE);
}

void SoundVoice::Play(double from) {
    StopAndClear();
    // Set after StopAndClear, which clears it; Queue starts the source only while it is true.
    playing_ = true;
    if (sound_) {
        Al().Sourcef(source_, AL_SEC_OFFSET, static_cast<float>(from));
        Al().SourcePlay(source_);
        return;
    }
    // A stream starts as its first piece is queued.
    if (decoder_) {
        decoder_->Seek(from);
        Refill();
    }
}

void SoundVoice::Pause() {
    // Also keeps Update from decoding and Queue from starting the source again during the pause.
    playing_ = false;
    Al().SourcePause(source_);
}

void SoundVoice::Resume() {
    playing_ = true;
    Al().SourcePlay(source_);
}

void SoundVoice::Stop() { StopAndClear(); }

void SoundVoice::Update() {
    // Comes first because a source that ran dry reports offset 0, and its played buffers would
    // still count as queued and hold back Refill.
    Unqueue();
    if (playing_ && decoder_) Refill();
}

void SoundVoice::Refill() {
    std::basic_string<int16_t>& piece = piece_;
    const auto pieceFrames = static_cast<size_t>(kPieceSeconds * frequency_);
    // True from a rewind until the next successful read, so a looping stream that yields nothing
    // cannot spin here forever.
    bool restarted = false;
    // At 48000 Hz a piece is 12000 frames, so an empty queue takes four full pieces to reach one
    // second.
    while (QueuedSeconds() < kAheadSeconds) {
        piece.clear();
        if (!decoder_->Read(piece, pieceFrames)) {
            // A damaged stream goes quiet, and one that gives nothing after a restart stays so; its source still
            // ends on time.
            if (!looping_ || restarted || !decoder_->Error().empty() || !decoder_->Seek(0)) break;
            restarted = true;
            continue;
        }
        restarted = false;
        Queue(piece.data(), piece.size() / channels_);
    }
}

void SoundVoice::Unqueue() {
    ALint processed = 0;
    Al().GetSourcei(source_, AL_BUFFERS_PROCESSED, &processed);
    for (ALint i = 0; i < processed; ++i) {
        ALuint buffer = 0;
        ALint size = 0;
        Al().SourceUnqueueBuffers(source_, 1, &buffer);
        Al().GetBufferi(buffer, AL_SIZE, &size);
        // AL_SIZE is in bytes: 48000 bytes of 16-bit stereo are 12000 frames.
        queuedFrames_ -= std::min<size_t>(queuedFrames_, size / (channels_ * sizeof(int16_t)));
        Al().DeleteBuffers(1, &buffer);
    }
}

void SoundVoice::StopAndClear() {
    playing_ = false;
    Al().SourceStop(source_);
    // A whole sound's buffer belongs to the device's cache and must not be deleted here. For a
    // queue, the stop has marked all buffers as processed, so Unqueue removes every one.
    if (sound_) return;
    Unqueue();
    queuedFrames_ = 0;
}

} // namespace Engine
