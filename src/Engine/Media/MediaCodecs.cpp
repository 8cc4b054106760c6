#include "Engine/Media/MediaCodecs.h"

#include "Engine/Services/Platform/SharedModule.h"

namespace Engine {

const MediaCodecs* MediaCodecs::Get() {
    static const MediaCodecs* const codecs = [] {
        using EntryFunction = const MediaCodecs* (*)();
        auto* entry = reinterpret_cast<EntryFunction>(SharedModule::Entry("mournvale_media", kEntry));
        return entry ? entry() : nullptr;
    }();
    return codecs;
}

} // namespace Engine
