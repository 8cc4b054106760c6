#pragma once

#include "Engine/Media/MediaCodecs.h"

namespace Engine::FfmpegVideo {

/// Decodes the first picture stream of a file, and its first sound stream if it has one, into `sink`.
VideoDecoding Decode(std::shared_ptr<const std::string> bytes, VideoInfo& info, VideoSink& sink);

} // namespace Engine::FfmpegVideo
