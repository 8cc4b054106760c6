#include "Engine/Media/SoundDecoder.h"

#include "Engine/Media/MediaCodecs.h"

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
    const MediaCodecs* codecs = MediaCodecs::Get();
    if (!codecs) {
        error = "undecodable without the media module";
        return nullptr;
    }
    return codecs->OpenSound(std::move(bytes), error);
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
