/*
 * Opens the decoder module once, even with several threads calling, and remembers a failure too.
 */
#include "Engine/Media/MediaCodecs.h"

#include "Engine/Services/Platform/SharedModule.h"

namespace Engine {

const MediaCodecs* MediaCodecs::Get() {
    static const MediaCodecs* const codecs = SharedModule::Open<const MediaCodecs>("mournvale_media", kEntry);
    return codecs;
}

} // namespace Engine
