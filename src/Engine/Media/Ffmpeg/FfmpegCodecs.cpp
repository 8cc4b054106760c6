/*
 * Gives the engine its FFmpeg sound and video decoders through one MediaCodecs object, which an
 * exported C function returns.
 */
#include "Engine/Media/Ffmpeg/FfmpegSoundDecoder.h"
#include "Engine/Media/Ffmpeg/FfmpegVideo.h"
#include "Engine/Media/MediaCodecs.h"

namespace Engine {
namespace {

/// The decoders that the media module hands to the engine.
class FfmpegCodecs final : public MediaCodecs {
public:
    std::unique_ptr<SoundDecoder> OpenSound(std::shared_ptr<const std::string> bytes,
                                            std::string& error) const override {
        return FfmpegSoundDecoder::Open(std::move(bytes), error);
    }
    VideoDecoding DecodeVideo(std::shared_ptr<const std::string> bytes, VideoInfo& info,
                              VideoSink& sink) const override {
        return FfmpegVideo::Decode(std::move(bytes), info, sink);
    }
};

} // namespace
} // namespace Engine

// C linkage keeps the name unmangled and default visibility keeps it exported, so it can be looked
// up by name in a shared library.
extern "C" __attribute__((visibility("default"))) const Engine::MediaCodecs* MournValeMediaCodecs() {
    // Made on the first call and shared by all later ones; callers must not delete it.
    static const Engine::FfmpegCodecs codecs;
    return &codecs;
}
